#include "Game/Level/AvailableWorkerController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/HudWorld.h"

namespace {

using hudtest::HudWorld;
using Level::AvailableWorkerController;

std::vector<bool> Lit(const HudWorld& hud) {
  std::vector<bool> lit;
  for (int i = 1; i <= 5; ++i) lit.push_back(hud.Object("IdleWorker" + std::to_string(i))->ActiveSelf());
  return lit;
}

TEST(AvailableWorkerControllerTest, OneIconPerWorkerWaitingAtTheBase) {
  HudWorld hud;
  auto* controller = hud.ComponentOn<AvailableWorkerController>("IdleWorkers");
  hud.Seconds(0.25);  // the workers are collected after 0.2 s
  EXPECT_EQ(controller->IdleCount(), 2);
  EXPECT_EQ(Lit(hud), (std::vector<bool>{true, true, false, false, false}));

  ASSERT_NE(hud.Order("BuildMill", "Mill"), nullptr);
  hud.Frames(2);  // a worker is given the task and leaves
  EXPECT_EQ(controller->IdleCount(), 1);
  EXPECT_EQ(Lit(hud), (std::vector<bool>{true, false, false, false, false}));

  ASSERT_NE(hud.Order("ClearTree", "Tree"), nullptr);
  hud.Frames(2);
  EXPECT_EQ(controller->IdleCount(), 0);
  EXPECT_EQ(Lit(hud), (std::vector<bool>(5, false)));

  // Both come home once the tree is down and the mill built and painted.
  for (int frame = 0; frame < 1800 && controller->IdleCount() < 2; ++frame) hud.Frames(1);
  EXPECT_EQ(controller->IdleCount(), 2);
  EXPECT_EQ(Lit(hud), (std::vector<bool>{true, true, false, false, false}));
}

}  // namespace

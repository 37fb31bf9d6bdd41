#include "engine/render/FrameFigures.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/RunReport.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"

namespace {

TEST(FrameFiguresTest, MediansAndTheNinetyNinthPercentileOfWhatTheBackendsTold) {
  engine::FrameFigures figures;
  for (int i = 1; i <= 100; ++i) {
    figures.BeginFrame();
    // Draw calls 1..100; the slowest draw (0.1 s) in the last frame only.
    figures.RecordDraw(i == 100 ? 0.1 : 0.001, 0.002, i, i % 3);
    figures.EndFrame();
  }
  EXPECT_EQ(figures.Count(), 100);
  EXPECT_TRUE(figures.AnyDrawn());
  EXPECT_EQ(figures.Last().drawCalls, 100);
  const nlohmann::json s = figures.Summary();
  EXPECT_EQ(s["frames"], 100);
  EXPECT_NEAR(s["drawMs"]["median"].get<double>(), 1.0, 1e-3);
  EXPECT_NEAR(s["presentMs"]["p99"].get<double>(), 2.0, 1e-3);
  EXPECT_NEAR(s["drawCalls"]["median"].get<double>(), 51.0, 1e-9);  // nearest rank
  EXPECT_NEAR(s["drawCalls"]["p99"].get<double>(), 99.0, 1e-9);
  EXPECT_GE(s["logicMs"]["median"].get<double>(), 0.0);
  EXPECT_GT(s["fps"].get<double>(), 0.0);
  figures.Clear();
  EXPECT_EQ(figures.Count(), 0);
  EXPECT_FALSE(figures.AnyDrawn());
}

TEST(FrameFiguresTest, ASoftwareDrawnRunReportsItsFrameTimesWithDrawCalls) {
  engine::FrameFigures::Current().Clear();
  engine::HeadlessBackend backend;
  std::string error;
  ASSERT_TRUE(backend.DrawInSoftware(320, 180, error)) << error;
  {
    engine::World world;
    world.SetBackend(&backend);
    for (int i = 0; i < 5; ++i) world.Step();
    const nlohmann::json report = engine::RunReport::Build(world);
    ASSERT_TRUE(report.contains("frameTimes"));
    EXPECT_EQ(report["frameTimes"]["frames"], 5);
    // An empty world still clears the picture: one call a frame.
    EXPECT_EQ(report["frameTimes"]["drawCalls"]["median"], 1.0);
    world.Shutdown();
  }
  engine::FrameFigures::Current().Clear();
}

}  // namespace

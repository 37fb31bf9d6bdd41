/*
 * Checks the numbers that float over an object when resources are spent, refunded or brought home.
 * Apart from the last test, which calls the text formatting directly, each test places an order in
 * a small HUD world, lets time pass and takes snapshots of the numbers in flight. Costs are red
 * and sink, refunds and deliveries are green and rise, and the numbers of one order appear one
 * after another with a pause between them.
 */
#include "Game/Level/ResourceValueDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/Level/HudWorld.h"
#include "Game/Level/ResourceValueDrawerItem.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using hudtest::HudWorld;
using Level::ResourceValueDrawerItem;

struct Flying {
  std::string text;
  float y;
  float height;  // as drawn, at the number's present scale
};

// The numbers now in flight, in the order they were taken from the cache.
std::vector<Flying> InFlight(const HudWorld& hud) {
  std::vector<Flying> flying;
  for (engine::Transform* child : hud.Object("FloatingValues")->GetTransform().Children()) {
    engine::SceneObject& item = child->GetSceneObject();
    // Items resting in the cache are inactive, so the flag tells a flying number from an idle one.
    // The result is a snapshot: after time has passed, a test must call again to see new
    // positions.
    if (!item.ActiveSelf() || !item.GetComponent<ResourceValueDrawerItem>()) continue;
    const auto* rect = item.GetComponent<engine::ui::RectTransform>();
    flying.push_back({item.GetComponent<engine::ui::Text>()->GetText(), child->LocalPosition().y,
                      (rect ? rect->SizeDelta().y : 0.0f) * child->LocalScale().y});
  }
  return flying;
}

const std::string kSpentWood = "<color=#C81200>-3<sprite=\"Wood\" index=0></color>";
const std::string kSpentStone = "<color=#C81200>-2<sprite=\"Stone\" index=0></color>";

TEST(ResourceValueDrawerTest, AnOrderShowsItsCostsOneAfterAnotherInRedSinking) {
  HudWorld hud;
  ASSERT_NE(hud.Order("BuildShrine", "Shrine"), nullptr);
  auto flying = InFlight(hud);
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0].text, kSpentWood);
  const float start = flying[0].y;
  hud.Seconds(0.25);
  ASSERT_EQ(InFlight(hud).size(), 1u);  // the stone waits its 0.3 s
  EXPECT_LT(InFlight(hud)[0].y, start);
  hud.Seconds(0.1);
  flying = InFlight(hud);
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_EQ(flying[1].text, kSpentStone);
  hud.Seconds(1.0);  // both flights over: back in the cache
  EXPECT_TRUE(InFlight(hud).empty());
}

TEST(ResourceValueDrawerTest, NumbersOverOneObjectStackWithoutCoveringEachOther) {
  for (bool cancelled : {false, true}) {
    HudWorld hud;
    auto* shrine = hud.Order("BuildShrine", "Shrine");
    ASSERT_NE(shrine, nullptr);
    if (cancelled) {
      // By 1.5 s the cost numbers are gone, so the pair measured after the cancel is the refund.
      hud.Seconds(1.5);
      Vantor::Game::TaskManagement::TaskManager::Instance()->CancelTask(*shrine);
    }
    for (int step = 0; step < 12; ++step) {
      hud.Seconds(0.1);
      const auto flying = InFlight(hud);
      if (flying.size() < 2) continue;
      const float apart = std::abs(flying[1].y - flying[0].y);
      // Two rows measured from their middles just touch at half the sum of their heights: with
      // heights of 20 and 30 they need to be 25 apart.
      EXPECT_GE(apart, 0.5f * (flying[0].height + flying[1].height)) << "step " << step << (cancelled ? " cancelled" : "");
    }
  }
}

TEST(ResourceValueDrawerTest, ACancelledOrderShowsTheSameNumbersInGreenRising) {
  HudWorld hud;
  auto* shrine = hud.Order("BuildShrine", "Shrine");
  ASSERT_NE(shrine, nullptr);
  hud.Seconds(1.5);
  Vantor::Game::TaskManagement::TaskManager::Instance()->CancelTask(*shrine);
  auto flying = InFlight(hud);
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0].text, "<color=#2B8E05>+3<sprite=\"Wood\" index=0></color>");
  const float start = flying[0].y;
  hud.Seconds(0.35);
  flying = InFlight(hud);
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_GT(flying[0].y, start);
  EXPECT_EQ(flying[1].text, "<color=#2B8E05>+2<sprite=\"Stone\" index=0></color>");
}

TEST(ResourceValueDrawerTest, AResourceOutsideTheWhiteListShowsNothingAndCostsNoPause) {
  HudWorld hud("", 1, {R"("whiteList": ["resources/Wood", "resources/Stone"])", R"("whiteList": ["resources/Stone"])"});
  ASSERT_NE(hud.Order("BuildShrine", "Shrine"), nullptr);
  // No time has passed since the order, yet the stone is already up: the skipped wood does not use
  // up the 0.3 s that would otherwise come first.
  const auto flying = InFlight(hud);
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0].text, kSpentStone);
}

TEST(ResourceValueDrawerTest, GoodsBroughtHomeRiseGreenOverTheWorker) {
  HudWorld hud;
  ASSERT_NE(hud.Order("BuildMill", "Mill"), nullptr);
  hud.Seconds(1.5);  // the wood flew off long ago
  ASSERT_TRUE(InFlight(hud).empty());
  // Goes frame by frame to stop right at the delivery, while its number is still flying. The cap
  // of 1200 frames ends the loop if the stone never reaches 9.
  for (int frame = 0; frame < 1200 && hud.Count("Stone") < 9.0f; ++frame) hud.Frames(1);
  const auto flying = InFlight(hud);
  ASSERT_FALSE(flying.empty());
  EXPECT_EQ(flying.back().text, "<color=#2B8E05>+4<sprite=\"Stone\" index=0></color>");
}

TEST(ResourceValueDrawerTest, TheItemFormatsWithAndWithoutItsOwnColours) {
  struct Case {
    std::string color;
    bool useOverColor;
    std::string text;
  };
  // The sign comes from the colour, not from the amount: the same 2.5 gets a minus with C81200, a
  // plus with 2B8E05 and no sign with 3A2A1E. With useOverColor the colour tag is left out, but
  // the colour still picks the sign.
  const std::vector<Case> cases = {
      {"C81200", false, "<color=#C81200>-2.5<sprite=\"Gold\" index=0></color>"},
      {"2B8E05", false, "<color=#2B8E05>+2.5<sprite=\"Gold\" index=0></color>"},
      {"3A2A1E", false, "<color=#3A2A1E>2.5<sprite=\"Gold\" index=0></color>"},
      {"C81200", true, "-2.5<sprite=\"Gold\" index=0>"},
      {"2B8E05", true, "+2.5<sprite=\"Gold\" index=0>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceValueDrawerItem::Format("Gold", 2.5f, c.color, c.useOverColor), c.text) << c.color;
  }
}

}  // namespace

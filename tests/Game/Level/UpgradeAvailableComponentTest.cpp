/*
 * Checks when an upgrade marker shows its arrow and circle, and in which colour. The markers hang
 * under two extra sites, one that workers can reach and one cut off by the tree. Nothing shows
 * until the level has started; from then on the marker follows reachability, the resources held
 * and the state of its site.
 */
#include "Game/Level/UpgradeAvailableComponent.h"

#include <gtest/gtest.h>

#include "Game/Level/HudWorld.h"

namespace {

using hudtest::HudWorld;
using Level::UpgradeAvailableComponent;

// A second mill in front of the tree and a second shrine behind it, each with the upgrade marker.
const char* kMarkedSites = R"(,
  {"id": "mill2", "name": "Mill 2", "template": "sites/Mill", "position": [3, 0],
   "children": [{"id": "mark1", "name": "Mill mark", "template": "hud/UpgradeMark"}]},
  {"id": "shrine2", "name": "Shrine 2", "template": "sites/Shrine", "position": [16, 0],
   "children": [{"id": "mark2", "name": "Shrine mark", "template": "hud/UpgradeMark"}]})";

UpgradeAvailableComponent& Marker(const HudWorld& hud, const std::string& name) {
  return *hud.ComponentOn<UpgradeAvailableComponent>(name);
}

// A marker without an arrow picture gives an empty name, so a comparison fails with a readable
// message instead of crashing on a null pointer.
std::string SpriteName(const UpgradeAvailableComponent& marker) {
  return marker.ArrowSprite() ? marker.ArrowSprite()->Id() : "";
}

TEST(UpgradeAvailableComponentTest, YellowWithTheCircleWhenReachableAndAffordableGreyOtherwise) {
  HudWorld hud(kMarkedSites);
  EXPECT_FALSE(Marker(hud, "Mill mark").ArrowShown());
  EXPECT_FALSE(Marker(hud, "Mill mark").CircleShown());
  hud.Seconds(1.2);  // the level has started
  ASSERT_TRUE(hud.GameLevel()->Started());
  const auto& mill = Marker(hud, "Mill mark");
  EXPECT_TRUE(mill.IsInited());
  EXPECT_TRUE(mill.ArrowShown());
  EXPECT_TRUE(mill.CircleShown());
  EXPECT_EQ(SpriteName(mill), "sprites/Hud/UpgradeArrowYellow");
  // The shrine lies behind the tree, so it gets the grey arrow without the circle: an upgrade
  // exists but cannot be started yet.
  const auto& shrine = Marker(hud, "Shrine mark");
  EXPECT_TRUE(shrine.ArrowShown());
  EXPECT_FALSE(shrine.CircleShown());
  EXPECT_EQ(SpriteName(shrine), "sprites/Hud/UpgradeArrowGray");

  // Too little wood for the mill: grey.
  hud.GameLevel()->ModifyResourceCount(hud.Resource("Wood"), -18.0f);
  // No frame runs between the change and this check, so the marker has to react to the resource
  // change itself.
  EXPECT_FALSE(mill.CircleShown());
  EXPECT_EQ(SpriteName(mill), "sprites/Hud/UpgradeArrowGray");
  // Built and painted, nothing more to offer: both go.
  hud.LevelObject("Mill 2")->SetCurrentStateName("Painted");
  EXPECT_FALSE(mill.ArrowShown());
  EXPECT_FALSE(mill.CircleShown());
}

TEST(UpgradeAvailableComponentTest, HardModeShowsNoMarker) {
  HudWorld hud(kMarkedSites, 2);
  hud.Seconds(1.2);
  // Without this check the test would also pass in a level that had not started, where no marker
  // shows in any mode.
  ASSERT_TRUE(hud.GameLevel()->Started());
  EXPECT_FALSE(Marker(hud, "Mill mark").ArrowShown());
  EXPECT_FALSE(Marker(hud, "Mill mark").CircleShown());
  EXPECT_FALSE(Marker(hud, "Mill mark").IsInited());
}

}  // namespace

// Bonus controls in a small level of their own: a bonus whose price the stock cannot cover, the
// upgrades registered at level open, the bonus-button trigger and the backpack bonus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/Bonuses/BackpackBonusController.h"
#include "Game/Level/Bonuses/BonusButton.h"
#include "Game/Level/Bonuses/BonusButtonEvent.h"
#include "Game/Level/Bonuses/BonusButtonTrigger.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/NoResourceEvent.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerBackpackEvent.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Level::Bonuses::BonusButton;
using Vantor::Game::Bonuses::Bonus;

// Gold starts at 3 while the Paid bonus costs 5, so the first click in the tests is 2 short. The
// level's end trigger asks for a count of 99, far beyond what these tests reach, which keeps the
// level running. Upgrade is persistent because its count is stored with the player before the
// level opens.
const char* kBonusControlsAssets = R"([
  {"id": "resources/Gold", "type": "Resource", "name": "Gold"},
  {"id": "resources/Upgrade", "type": "Resource", "name": "Upgrade", "persistent": true},
  {"id": "bonuses/Paid", "type": "LevelTimeSpeedBonus", "name": "Paid", "duration": 2, "speedModifier": 0.5,
   "costs": [{"resource": "resources/Gold", "resourceCount": 5}]},
  {"id": "bonuses/Up1", "type": "LevelTimeSpeedBonus", "name": "Up1", "bonusType": "Endless", "speedModifier": 0.9},
  {"id": "bonuses/Up2", "type": "LevelTimeSpeedBonus", "name": "Up2", "bonusType": "Endless", "speedModifier": 0.8},
  {"id": "bonuses/Backpack", "type": "Bonus", "name": "Backpack", "duration": 5},
  {"id": "triggers/Never", "type": "BonusTrigger", "possibleBonuses": ["bonuses/Up1"], "neededCount": 99},
  {"id": "triggers/PaidUsed", "type": "BonusButtonTrigger", "eventType": "BonusActivated", "possibleBonuses": ["bonuses/Paid"]},
  {"id": "levels/T", "type": "KestraLevelConfig", "levelEndTrigger": "triggers/Never",
   "threeStarsTime": 10, "twoStarsTime": 20, "oneStarTime": 30,
   "onLevelResources": [{"resource": "resources/Gold", "count": 3, "resourceLimit": 100}]}
])";

// The button finds its parts by scene id (#btn/Button, #fill/Image), whereas the tests look it up
// by object name, so both must stay in step. The order of the two bonuses under Upgrades matters:
// the stored count selects by position, starting from 1.
const char* kBonusControlsObjects = R"(
  {"id": "canvas", "name": "Canvas", "components": [{"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "referenceResolution": [1920, 1080]}], "children": [
    {"id": "btn", "name": "Paid button", "components": [{"type": "RectTransform", "sizeDelta": [96, 96]}, {"type": "Image"},
      {"type": "Button"}, {"type": "BonusButton", "bonus": "bonuses/Paid", "button": "#btn/Button",
       "backgroundImage": "#btn/Image", "image": "#fill/Image", "cooldown": 2}],
     "children": [{"id": "fill", "name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}]}]}]},
  {"name": "Upgrades", "components": [{"type": "BonusActivator", "bonusByResources": [
    {"resource": "resources/Upgrade", "bonuses": ["bonuses/Up1", "bonuses/Up2"]}]}]},
  {"name": "Backpack", "components": [{"type": "BackpackBonusController", "backpackBonus": "bonuses/Backpack"}]})";

class BonusControlsTest : public ::testing::Test {
 protected:
  // The upgrade count has to be saved before run->Build(), since the upgrades are registered when
  // the level opens. The method returns void because ASSERT_TRUE can only be used in such a
  // function.
  void Build(float upgrade = 0.0f) {
    leveltest::LevelContent content;
    content.assets = kBonusControlsAssets;
    content.objects = gameleveltest::LevelScene("levels/T", kBonusControlsObjects);
    run = std::make_unique<gameleveltest::GameLevelWorld>(content, 1, 0.05);
    run->Player()->SavePersistentResourceCount("Upgrade", upgrade);
    ASSERT_TRUE(run->Build()) << run->database.Errors().Text();
    run->RunUntilLevelTime(0.0f);
  }
  BonusButton& Button() const { return *run->ComponentOn<BonusButton>("Paid button"); }
  const Vantor::Game::Resources::Resource* Gold() const { return run->Asset<Vantor::Game::Resources::Resource>("resources/Gold"); }
  float GoldCount() const { return run->GameLevel()->GetResourceCount(Gold()); }
  // Returns names in the order GetBonuses gives them, so comparing the whole list catches an
  // unexpected extra bonus as well as a missing one.
  std::vector<std::string> Active() const {
    std::vector<std::string> names;
    for (const auto* bonus : run->GameLevel()->GetBonuses<Bonus>()) names.push_back(bonus->Name());
    return names;
  }

  // GoogleTest makes a new fixture for each test, so no world, stock or active bonus carries over.
  // The reference from Button() is valid only while this world lives.
  std::unique_ptr<gameleveltest::GameLevelWorld> run;
};

TEST_F(BonusControlsTest, AClickTheStockCannotPayForLeavesTheButtonReadyAndMakesTheGoldBlink) {
  Build();
  leveltest::EventLog<Level::NoResourceEvent> blinks(
      [](const Level::NoResourceEvent& event) { return event.Target()->Name(); });
  leveltest::EventLog<Level::Bonuses::BonusButtonEvent> presses;
  // Runs just past the button's cooldown of 2 seconds, so that a refused click can only be due to
  // the price.
  run->RunUntilLevelTime(2.1f);
  ASSERT_TRUE(Button().Ready());
  // Drops whatever was logged during the wait; the empty check below then speaks for the refused
  // click alone.
  presses.Clear();
  Button().Activate();
  EXPECT_TRUE(Button().Ready());
  EXPECT_FALSE(Button().BonusActive());
  EXPECT_FLOAT_EQ(Button().CurrentCooldown(), 0.0f);
  EXPECT_FLOAT_EQ(GoldCount(), 3.0f);
  EXPECT_TRUE(Active().empty());
  EXPECT_EQ(blinks.lines, (std::vector<std::string>{"Gold"}));
  EXPECT_TRUE(presses.lines.empty());

  // 3 + 2 = 5 Gold, exactly the price: the purchase must go through at equality and leave 0.
  run->GameLevel()->ModifyResourceCount(Gold(), 2.0f);
  auto handler = run->Asset<Level::Bonuses::BonusButtonTrigger>("triggers/PaidUsed")->GetHandler();
  // The handler is started before the click so that it is already listening when the bonus is
  // activated.
  handler->Start();
  Button().Activate();
  EXPECT_TRUE(Button().BonusActive());
  EXPECT_FLOAT_EQ(GoldCount(), 0.0f);
  EXPECT_EQ(Active(), (std::vector<std::string>{"Paid"}));
  EXPECT_TRUE(handler->IsComplete());
}

// One row: the stored Upgrade count and the exact list of bonuses expected after the level opens.
struct UpgradeCase {
  float stored;
  std::vector<std::string> registered;
};

class BonusActivatorTest : public BonusControlsTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(BonusActivatorTest, TheStoredUpgradeLevelPicksItsBonusAndLevelsOutsideTheListAreIgnored) {
  Build(GetParam().stored);
  EXPECT_EQ(Active(), GetParam().registered);
}

// Counts 1 and 2 pick the first and second bonus, and 2 gives Up2 alone, not Up1 as well. 0, 3 and
// -1 fall outside the list of two and register nothing.
INSTANTIATE_TEST_SUITE_P(Levels, BonusActivatorTest,
                         ::testing::Values(UpgradeCase{0, {}}, UpgradeCase{1, {"Up1"}}, UpgradeCase{2, {"Up2"}},
                                           UpgradeCase{3, {}}, UpgradeCase{-1, {}}));

TEST_F(BonusControlsTest, WhileTheBackpackBonusRunsDeliveriesCountTwice) {
  Build();
  const Vantor::Game::Resources::ResourceValue delivery(Gold(), 4.0f);
  // Announces a delivery of 4 Gold without a runner in the scene. The event carries a pointer to
  // the value, so delivery must outlive each call.
  const auto deliver = [&delivery] {
    Vantor::Common::Events::EventManager::Instance()->DispatchEvent(Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEvent(
        Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEventType::ResourcesMovedToTheLevel, nullptr, {&delivery}));
  };
  deliver();
  EXPECT_FLOAT_EQ(GoldCount(), 3.0f);  // the runner itself adds the delivery; the bonus only the second time
  // From here a delivery adds its amount once through the bonus: 3 + 4 = 7.
  run->Asset<Bonus>("bonuses/Backpack")->Activate();
  deliver();
  EXPECT_FLOAT_EQ(GoldCount(), 7.0f);
  // The bonus lasts 5 seconds and began near level time 0, so at 6 it has run out and the third
  // delivery leaves the stock at 7.
  run->RunUntilLevelTime(6.0f);
  deliver();
  EXPECT_FLOAT_EQ(GoldCount(), 7.0f);
}

}  // namespace

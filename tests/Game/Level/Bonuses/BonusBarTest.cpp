// The shipped bonus bar in shipped levels: which buttons the worn equipment shows, the cooling,
// ready and running phases of a button, and the abilities applied when the level opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Game/Level/Bonuses/BonusButton.h"
#include "Game/Level/Bonuses/BonusButtonEvent.h"
#include "Game/Level/Bonuses/BonusesController.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/KestraLevel.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Level::Bonuses::BonusButton;
using Level::Bonuses::BonusButtonEvent;
using Level::Bonuses::BonusButtonEventType;
using Level::Bonuses::BonusesController;

const std::filesystem::path kBonusBarContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// A shipped level run in frames of a twentieth of a second, with the player's counters set first.
class BonusBarRun {
 public:
  BonusBarRun(const std::string& scene, const std::map<std::string, float>& counters) : run(kBonusBarContent, 1, 0.05) {
    for (const auto& [name, count] : counters) run.Player()->SavePersistentResourceCount(name, count);
    built = run.loaded && run.world.LoadSceneNow(scene);
    EXPECT_TRUE(built) << run.database.Errors().Text();
  }
  BonusesController* Controller() const { return run.ComponentOn<BonusesController>("BonusBar"); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    if (auto* controller = Controller()) {
      for (BonusButton* button : controller->ShownButtons()) names.push_back(button->Bonus()->Name());
    }
    return names;
  }
  BonusButton* Button(const std::string& bonus) const {
    for (const auto& ref : Controller()->bonuses) {
      if (ref && ref->Bonus()->Name() == bonus) return ref.Get();
    }
    return nullptr;
  }
  std::string Background(const std::string& bonus) const {
    const auto* image = Button(bonus)->GetSceneObject().GetComponent<engine::ui::Image>();
    return image && image->GetSprite() ? image->GetSprite()->Id() : "";
  }
  Level::KestraLevel& GameLevel() const { return *run.GameLevel(); }
  void UntilStarted() {
    for (int guard = 0; guard < 1000 && !GameLevel().Started(); ++guard) run.world.Step();
  }
  void Seconds(double seconds) { run.Frames(static_cast<int>(seconds * 20.0 + 0.5)); }

  gameleveltest::GameLevelWorld run;
  bool built = false;
};

std::string DescribeButtonEvent(const BonusButtonEvent& event) {
  static const char* kinds[] = {"activated", "ready", "deactivated"};
  return std::string(kinds[static_cast<int>(event.EventSubtype())]) + " " + event.Target()->Name();
}

struct ShownCase {
  const char* scene;
  std::map<std::string, float> counters;
  std::vector<std::string> shown;
};

class BonusBarShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(BonusBarShownTest, TheWornSetsDecideTheButtons) {
  const ShownCase& c = GetParam();
  BonusBarRun bar(c.scene, c.counters);
  ASSERT_TRUE(bar.built);
  bar.run.Frames(1);
  EXPECT_EQ(bar.Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, BonusBarShownTest,
    ::testing::Values(ShownCase{"Level 1", {}, {}},
                      ShownCase{"Level 1", {{"Speed", 2}}, {}},
                      ShownCase{"Level 1", {{"Speed", 3}}, {"HasteRun"}},
                      ShownCase{"Level 1", {{"Speed", 4}}, {"SlowTime", "HasteRun"}},
                      ShownCase{"Level 1", {{"Work", 5}}, {"CheapBuild", "FreezeGoods", "ResetCooldowns"}},
                      ShownCase{"Level 1", {{"Speed", 3}, {"Magic", 4}}, {"SlowTime", "HasteRun", "CheapBuild"}},
                      // Counters the shop can never write are not trusted.
                      ShownCase{"Level 1", {{"Speed", -4}, {"Work", 9}}, {}},
                      // A level shows a button to every player; another restricts two of the set's.
                      ShownCase{"Level 3", {}, {"SlowTime"}},
                      ShownCase{"Level 6", {{"Work", 5}}, {"ResetCooldowns"}},
                      // A bonus level offers only the feather, whatever is worn.
                      ShownCase{"Bonus Level 1", {{"Speed", 5}}, {"TavessaFeather"}}));

TEST(BonusBarLuckyTest, TheLuckyCharmShowsOneRandomHiddenButtonButNeverTheFeather) {
  BonusBarRun bar("Level 1", {{"Lucky", 3}});
  ASSERT_TRUE(bar.built);
  bar.run.Frames(1);
  const auto shown = bar.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown.front(), "TavessaFeather");
  EXPECT_TRUE(bar.Controller()->IsLucky());
}

TEST(BonusButtonTest, CoolsReadiesRunsAndCoolsAgainOnlyWhileTheLevelRuns) {
  BonusBarRun bar("Level 3", {});
  ASSERT_TRUE(bar.built);
  leveltest::EventLog<BonusButtonEvent> events(DescribeButtonEvent);
  BonusButton* button = bar.Button("SlowTime");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(bar.Background("SlowTime"), "sprites/Bonuses/ButtonCooling");
  EXPECT_FALSE(button->Ready());
  bar.Seconds(0.5);  // the level starts a second after it opens: until then nothing fills
  EXPECT_FLOAT_EQ(button->Fill(), 0.0f);
  bar.UntilStarted();
  bar.Seconds(15);
  EXPECT_NEAR(button->Fill(), 0.5f, 0.01f);
  bar.GameLevel().SetPaused(true);
  bar.Seconds(10);
  EXPECT_NEAR(button->Fill(), 0.5f, 0.01f);
  bar.GameLevel().SetPaused(false);
  bar.Seconds(15.1);
  EXPECT_TRUE(button->Ready());
  EXPECT_EQ(bar.Background("SlowTime"), "sprites/Bonuses/ButtonReady");

  // Clicked through its button, as the player does.
  button->GetSceneObject().GetComponent<engine::ui::Button>()->Press();
  EXPECT_TRUE(button->BonusActive());
  EXPECT_FALSE(button->Ready());
  EXPECT_EQ(bar.Background("SlowTime"), "sprites/Bonuses/ButtonRunning");
  ASSERT_NE(button->LoopParticles(), nullptr);
  EXPECT_TRUE(button->LoopParticles()->ActiveSelf());
  const float clock = bar.GameLevel().CurrentLevelTime();
  bar.Seconds(10);
  EXPECT_NEAR(button->Fill(), 0.5f, 0.01f);
  EXPECT_NEAR(bar.GameLevel().CurrentLevelTime() - clock, 5.0f, 0.1f);  // the clock runs at half speed
  bar.Seconds(10.1);
  EXPECT_FALSE(button->BonusActive());
  EXPECT_EQ(bar.Background("SlowTime"), "sprites/Bonuses/ButtonCooling");
  EXPECT_FALSE(button->LoopParticles()->ActiveSelf());
  EXPECT_TRUE(bar.GameLevel().GetBonuses<Vantor::Game::Bonuses::Bonus>().empty());
  EXPECT_EQ(events.lines, (std::vector<std::string>{"ready SlowTime", "activated SlowTime", "deactivated SlowTime"}));
}

TEST(BonusButtonTest, WithTheCooldownAbilityTheCooldownIsCutAndFilledAgainstNineTenths) {
  BonusBarRun bar("Level 3", {{"CD_Bonus", 1}});
  ASSERT_TRUE(bar.built);
  BonusButton* button = bar.Button("SlowTime");
  bar.UntilStarted();
  EXPECT_FLOAT_EQ(button->Cooldown(), 24.0f);  // 30 less a fifth
  EXPECT_TRUE(button->isPassiveCDReductionBonus);
  bar.Seconds(21.5);
  EXPECT_FALSE(button->Ready());
  bar.Seconds(0.2);  // 24 × 0.9 = 21.6 s
  EXPECT_TRUE(button->Ready());
}

TEST(BonusButtonTest, TheCooldownGiftTakesSecondsOffOnlyTheNamedBonusAndResetMakesItReady) {
  BonusBarRun bar("Level 1", {{"Speed", 4}});
  ASSERT_TRUE(bar.built);
  bar.UntilStarted();
  bar.Seconds(5);
  BonusButton::Decrease.Raise(10.0f, bar.Button("SlowTime")->Bonus());
  EXPECT_NEAR(bar.Button("SlowTime")->CurrentCooldown(), 15.0f, 0.1f);
  EXPECT_NEAR(bar.Button("HasteRun")->CurrentCooldown(), 5.0f, 0.1f);
  bar.Button("HasteRun")->ResetCD();
  bar.run.Frames(1);
  EXPECT_TRUE(bar.Button("HasteRun")->Ready());
}

TEST(BonusButtonTest, FreshStrengthMakesTheOtherButtonsReady) {
  BonusBarRun bar("Level 1", {{"Work", 5}});
  ASSERT_TRUE(bar.built);
  bar.UntilStarted();
  bar.Seconds(60.2);
  ASSERT_TRUE(bar.Button("ResetCooldowns")->Ready());
  bar.Button("CheapBuild")->Activate();
  bar.Seconds(21);  // ran out; cooling again
  ASSERT_FALSE(bar.Button("CheapBuild")->Ready());
  bar.Button("ResetCooldowns")->Activate();
  bar.run.Frames(1);
  EXPECT_TRUE(bar.Button("CheapBuild")->Ready());
  EXPECT_FALSE(bar.Button("ResetCooldowns")->Ready());
}

TEST(BonusButtonTest, TheFeatherIsHiddenAfterItsSecondUse) {
  BonusBarRun bar("Bonus Level 1", {});
  ASSERT_TRUE(bar.built);
  bar.UntilStarted();
  BonusButton* feather = bar.Button("TavessaFeather");
  for (int use = 1; use <= 2; ++use) {
    for (int guard = 0; guard < 2000 && !feather->Ready(); ++guard) bar.run.world.Step();
    ASSERT_TRUE(feather->Ready()) << use;
    feather->Activate();
  }
  EXPECT_EQ(feather->useCount, 2);
  EXPECT_FALSE(feather->GetSceneObject().ActiveSelf());
}

TEST(PassiveBonusControllerTest, BoughtAbilitiesAreInForceFromTheStart) {
  BonusBarRun bar("Level 3", {{"RunSpeed_150", 1}, {"Timings", 1}, {"WorkSpeed_300", 2}, {"FreeResources", 1}});
  ASSERT_TRUE(bar.built);
  std::vector<std::string> active;
  for (const auto* bonus : bar.GameLevel().GetBonuses<Vantor::Game::Bonuses::Bonus>()) active.push_back(bonus->Name());
  // A flag counts as owned only when it is exactly 1.
  EXPECT_EQ(active, (std::vector<std::string>{"PassiveSlowTimer", "PassiveRun150"}));
  const auto* wood = bar.run.database.Find<Vantor::Game::Resources::Resource>("resources/Wood");
  bar.UntilStarted();
  const float before = bar.GameLevel().GetResourceCount(wood);
  bar.Seconds(30.2);
  EXPECT_FLOAT_EQ(bar.GameLevel().GetResourceCount(wood), before + 1.0f);
}

}  // namespace

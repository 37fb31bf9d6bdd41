// The shipped bonus bar in shipped levels: which buttons the worn equipment shows, the cooling,
// ready and running phases of a button, and the abilities applied when the level opens; the magic
// power and its spark, the orchards' sun, the bonus task and the quest that counts bonuses used.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Game/Level/Autoplay/AutoplayStrategy.h"
#include "Game/Level/Bonuses/BonusButton.h"
#include "Game/Level/Bonuses/BonusCooldownDecreaseComponent.h"
#include "Game/Level/Bonuses/BonusButtonEvent.h"
#include "Game/Level/Bonuses/BonusesController.h"
#include "Game/Level/BonusTaskGoal.h"
#include "Game/Level/LevelGoalUI.h"
#include "Game/Meta/QuestTable.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/UI/LocalizedText.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "engine/animation/Animator.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/StoryWorld.h"
#include "Game/Level/Tutorial/Tutorial.h"
#include "Game/Level/Tutorial/TutorialUI.h"
#include "Game/Level/Dialogs/DialogsUI.h"
#include "Game/Level/KestraLevel.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/RunnerSpeedBonus.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "support/SceneLookups.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Level::Bonuses::BonusButton;
using Vantor::Common::Events::EventManager;
using Level::Bonuses::BonusButtonEvent;
using Level::Bonuses::BonusButtonEventType;
using Level::Bonuses::BonusesController;
using Vantor::Game::LevelObject::Components::Runner::RunnerComponentEvent;
using Vantor::Game::LevelObject::Components::Runner::RunnerComponentEventType;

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

std::string DescribeBonusBarEvent(const BonusButtonEvent& event) {
  static const char* kinds[] = {"activated", "ready", "deactivated"};
  return std::string(kinds[static_cast<int>(event.EventSubtype())]) + " " + event.Target()->Name();
}

struct BonusBarShownCase {
  const char* scene;
  std::map<std::string, float> counters;
  std::vector<std::string> shown;
};

class BonusBarShownTest : public ::testing::TestWithParam<BonusBarShownCase> {};

TEST_P(BonusBarShownTest, TheWornSetsDecideTheButtons) {
  const BonusBarShownCase& c = GetParam();
  BonusBarRun bar(c.scene, c.counters);
  ASSERT_TRUE(bar.built);
  bar.run.Frames(1);
  EXPECT_EQ(bar.Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, BonusBarShownTest,
    ::testing::Values(BonusBarShownCase{"Level 1", {}, {}},
                      BonusBarShownCase{"Level 1", {{"Speed", 2}}, {}},
                      BonusBarShownCase{"Level 1", {{"Speed", 3}}, {"HasteRun"}},
                      BonusBarShownCase{"Level 1", {{"Speed", 4}}, {"SlowTime", "HasteRun"}},
                      BonusBarShownCase{"Level 1", {{"Work", 5}}, {"CheapBuild", "FreezeGoods", "ResetCooldowns"}},
                      BonusBarShownCase{"Level 1", {{"Speed", 3}, {"Magic", 4}}, {"SlowTime", "HasteRun", "CheapBuild"}},
                      // Counters the shop can never write are not trusted.
                      BonusBarShownCase{"Level 1", {{"Speed", -4}, {"Work", 9}}, {}},
                      BonusBarShownCase{"Level 1", {{"Toy", 3}}, {"FullBaskets"}},
                      BonusBarShownCase{"Level 1", {{"Speed", 1e30f}, {"Magic", 4.9f}}, {"SlowTime", "CheapBuild"}},
                      // A level shows a button to every player; another restricts two of the set's.
                      BonusBarShownCase{"Level 3", {}, {"SlowTime"}},
                      BonusBarShownCase{"Level 6", {{"Work", 5}}, {"ResetCooldowns"}},
                      // A bonus level offers only the feather, whatever is worn.
                      BonusBarShownCase{"Bonus Level 1", {{"Speed", 5}}, {"TavessaFeather"}}));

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
  leveltest::EventLog<BonusButtonEvent> events(DescribeBonusBarEvent);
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

TEST(BonusBarLuckyTest, WithTheLuckyResetAboutAThirdOfTheEndedBonusesComeBackReady) {
  BonusBarRun bar("Level 1", {{"Speed", 3}, {"LuckyCD", 1}});
  ASSERT_TRUE(bar.built);
  bar.UntilStarted();
  BonusButton* haste = bar.Button("HasteRun");
  haste->Bonus()->SetDuration(0.5f);  // short runs, so that a hundred of them pass quickly
  int back = 0;
  for (int run = 0; run < 100; ++run) {
    BonusButton::Decrease.Raise(1000.0f, haste->Bonus());
    bar.run.Frames(1);
    ASSERT_TRUE(haste->Ready()) << run;
    haste->Activate();
    for (int guard = 0; guard < 100 && haste->BonusActive(); ++guard) bar.run.Frames(1);
    bar.run.Frames(3);
    if (haste->Ready()) ++back;
  }
  haste->Bonus()->SetDuration(20.0f);
  EXPECT_GE(back, 22);
  EXPECT_LE(back, 48);
}

TEST(BonusCooldownDecreaseComponentTest, AFinishedRunTakesSecondsOffTheNamedCooldownsButNotOffARunningBonus) {
  BonusBarRun bar("Level 1", {{"Speed", 4}});
  ASSERT_TRUE(bar.built);
  bar.UntilStarted();
  BonusButton* slow = bar.Button("SlowTime");
  BonusButton* haste = bar.Button("HasteRun");
  // Make Haste ready and run it: a running bonus keeps its count.
  BonusButton::Decrease.Raise(1000.0f, haste->Bonus());
  bar.run.Frames(1);
  haste->Activate();
  auto* porter = testsupport::FindAny(bar.run.world, "Porter");
  auto* gift = porter->AddComponent<Level::Bonuses::BonusCooldownDecreaseComponent>();
  gift->bonus1 = slow->Bonus();
  gift->deltaTime1 = 5.0f;
  gift->bonus2 = haste->Bonus();
  gift->deltaTime2 = 7.0f;
  leveltest::EventLog<RunnerComponentEvent> runs;
  auto* tree = testsupport::ComponentOnAny<Vantor::Game::LevelObject::LevelObject>(bar.run.world, "Fallen tree");
  ASSERT_NE(Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(
                tree, bar.run.database.Find<Vantor::Game::TaskManagement::Task>("tasks/ClearTree")),
            nullptr);
  float before = 0.0f;
  float runningBefore = 0.0f;
  for (int guard = 0; guard < 400; ++guard) {
    before = slow->CurrentCooldown();
    runningBefore = haste->CurrentCooldown();
    bar.run.world.Step();
    if (std::count(runs.subtypes.begin(), runs.subtypes.end(), RunnerComponentEventType::CompleteRunning) > 0) break;
  }
  ASSERT_GT(std::count(runs.subtypes.begin(), runs.subtypes.end(), RunnerComponentEventType::CompleteRunning), 0);
  EXPECT_NEAR(slow->CurrentCooldown() - before, 5.0f + 0.05f, 0.06f);
  EXPECT_NEAR(haste->CurrentCooldown() - runningBefore, 0.05f, 0.06f);
}

// The first delivery of food to the camp in Level 5, played by the strategy, with or without the
// full baskets running.
float BonusBarFirstFoodDelivery(bool fullBaskets) {
  BonusBarRun bar("Level 5", {{"Toy", 3}});
  EXPECT_TRUE(bar.built);
  bar.UntilStarted();
  if (fullBaskets) {
    BonusButton* baskets = bar.Button("FullBaskets");
    BonusButton::Decrease.Raise(1000.0f, baskets->Bonus());
    bar.run.Frames(1);
    baskets->GetSceneObject().GetComponent<engine::ui::Button>()->Press();
    EXPECT_TRUE(baskets->BonusActive());
  }
  const auto* food = bar.run.database.Find<Vantor::Game::Resources::Resource>("resources/Food");
  const float start = bar.GameLevel().GetResourceCount(food);
  const Level::Autoplay::AutoplayStrategy strategy;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    while (std::optional<Level::Autoplay::AutoplayOrder> order = strategy.NextOrder()) {
      if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
    }
    bar.run.world.Step();
    const float now = bar.GameLevel().GetResourceCount(food);
    if (now != start) return now - start;
  }
  return 0.0f;
}

TEST(BackpackBonusControllerTest, WhileTheFullBasketsRunADeliveryOfFoodCountsTwice) {
  const float plain = BonusBarFirstFoodDelivery(false);
  ASSERT_GT(plain, 0.0f);
  EXPECT_FLOAT_EQ(BonusBarFirstFoodDelivery(true), 2.0f * plain);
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


std::vector<std::string> BonusBarActiveNames(BonusBarRun& bar) {
  std::vector<std::string> active;
  for (const auto* bonus : bar.GameLevel().GetBonuses<Vantor::Game::Bonuses::Bonus>()) active.push_back(bonus->Name());
  return active;
}

TEST(PassiveBonusControllerTest, TheSlowingCharmSlowsTheMouseAndTheMagicHelmetHandsOutMagicPower) {
  BonusBarRun bar("Level 16", {{"SlowMouse", 1}, {"MagicPowerPassive", 1}});
  ASSERT_TRUE(bar.built);
  EXPECT_EQ(BonusBarActiveNames(bar), (std::vector<std::string>{"PassiveSlowMouse"}));
  const auto* magic = bar.run.database.Find<Vantor::Game::Resources::Resource>("resources/MagicPower");
  ASSERT_NE(magic, nullptr);
  EXPECT_FLOAT_EQ(bar.GameLevel().GetResourceCount(magic), 1.0f);
  // The slowing bonus is for the level's mouse.
  auto* slow = bar.GameLevel().GetBonuses<Vantor::Game::Bonuses::LevelObjectBonuses::Speed::RunnerSpeedBonus>().front();
  auto* mouse = testsupport::ComponentOnAny<Vantor::Game::LevelObject::LevelObject>(bar.run.world, "Mouse");
  ASSERT_NE(mouse, nullptr);
  mouse->SetCurrentStateName("RunToNextPoint");
  EXPECT_TRUE(slow->IsLevelObjectAffected(mouse));
}

// The builders' hall quest's stage picks the builders' drill of every level.
TEST(BonusActivatorTest, TheBuildersQuestStagePicksTheBuildersDrill) {
  const std::vector<std::pair<float, std::vector<std::string>>> cases{
      {0.0f, {}}, {1.0f, {"BuildersDrill1"}}, {2.0f, {"BuildersDrill2"}}};
  for (const auto& [stage, expected] : cases) {
    SCOPED_TRACE(stage);
    BonusBarRun bar("Level 1", {{"quest_buildersstate", stage}});
    ASSERT_TRUE(bar.built);
    EXPECT_EQ(BonusBarActiveNames(bar), expected);
  }
}

// The drill names the builder's template, itself the porter's with the builder's own tags: it
// drills the builders and only them.
TEST(BonusActivatorTest, TheBuildersDrillAffectsTheBuildersNotThePorters) {
  BonusBarRun bar("Level 1", {{"quest_buildersstate", 1}});
  ASSERT_TRUE(bar.built);
  auto* drill = bar.GameLevel().GetBonuses<Vantor::Game::Bonuses::LevelObjectBonuses::LevelObjectBonus>().front();
  auto* builder = testsupport::ComponentOnAny<Vantor::Game::LevelObject::LevelObject>(bar.run.world, "Builder");
  auto* porter = testsupport::ComponentOnAny<Vantor::Game::LevelObject::LevelObject>(bar.run.world, "Porter");
  ASSERT_NE(builder, nullptr);
  ASSERT_NE(porter, nullptr);
  EXPECT_TRUE(drill->IsLevelObjectAffected(builder));
  EXPECT_FALSE(drill->IsLevelObjectAffected(porter));
}

// With "LuckySpawn" the granary of Level 16 sets down a sack of twice the food instead of a basket,
// and waits for the sack to be fetched before it sets down the next.
TEST(BonusSpawnTest, TheLuckyGranarySetsDownASackAndWaitsForIt) {
  BonusBarRun bar("Level 16", {{"LuckySpawn", 1}});
  ASSERT_TRUE(bar.built);
  bar.UntilStarted();
  auto count = [&](const std::string& name) {
    int n = 0;
    for (auto* object : bar.run.world.FindObjectsOfType<Vantor::Game::LevelObject::LevelObject>()) {
      n += object->GetSceneObject().Name() == name ? 1 : 0;
    }
    return n;
  };
  // The first goods come 3 s after the start; the mouse comes for them some seconds later.
  bar.Seconds(4.0);
  EXPECT_EQ(count("Sack of food"), 1);
  EXPECT_EQ(count("Basket of food"), 0);
  // Nobody fetches the sack: the granary waits instead of setting more down under it.
  bar.Seconds(4.0);
  EXPECT_EQ(count("Sack of food"), 1);
  EXPECT_EQ(count("Basket of food"), 0);
}


// In Level 7 every errand a porter finishes brings the worn speed set's buttons 2 s nearer.
TEST(BonusCooldownDecreaseComponentTest, TheOraclesPortersBringTheButtonsNearerWithEveryErrand) {
  BonusBarRun bar("Level 7", {{"Speed", 4}});
  ASSERT_TRUE(bar.built);
  bar.UntilStarted();
  BonusButton* slow = bar.Button("SlowTime");
  ASSERT_TRUE(slow->GetSceneObject().ActiveInHierarchy());
  struct Gifts {
    Gifts() { EventManager::Instance()->AddEventListener<RunnerComponentEvent>(this, &Gifts::On); }
    ~Gifts() {
      if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<RunnerComponentEvent>(this, &Gifts::On);
    }
    void On(const RunnerComponentEvent& event) {
      if (event.EventSubtype() == RunnerComponentEventType::CompleteRunning && event.Target() &&
          event.Target()->GetSceneObject().GetComponent<Level::Bonuses::BonusCooldownDecreaseComponent>()) {
        ++count;
      }
    }
    int count = 0;
  } gifts;
  const Level::Autoplay::AutoplayStrategy strategy;
  float before = 0.0f;
  for (int frame = 0; frame < 20 * 60 && gifts.count == 0; ++frame) {
    while (std::optional<Level::Autoplay::AutoplayOrder> order = strategy.NextOrder()) {
      if (!Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(order->target.Get(), order->task)) break;
    }
    before = slow->CurrentCooldown();
    bar.run.world.Step();
  }
  ASSERT_EQ(gifts.count, 1);
  EXPECT_NEAR(slow->CurrentCooldown() - before, 2.0f + 0.05f, 0.06f);
}

// The magic helmet's power in the bar: the orb and its spark appear with it, the hint opens the
// first time only, and the spark spends the power on a spell that makes the helpers work faster.
struct MagicPowerCase {
  std::map<std::string, float> counters;
  bool shown;
  bool hint;
};

class MagicPowerShownTest : public ::testing::TestWithParam<MagicPowerCase> {};

TEST_P(MagicPowerShownTest, TheOrbAppearsWithTheMagicPowerAndItsHintOnlyTheFirstTime) {
  const MagicPowerCase& c = GetParam();
  BonusBarRun bar("Level 1", c.counters);
  ASSERT_TRUE(bar.built);
  bar.run.Frames(1);
  EXPECT_EQ(testsupport::FindAny(bar.run.world, "MagicOrb")->ActiveInHierarchy(), c.shown);
  EXPECT_EQ(testsupport::FindAny(bar.run.world, "BonusMagicSpark")->ActiveInHierarchy(), c.shown);
  EXPECT_EQ(testsupport::FindAny(bar.run.world, "MagicHint")->ActiveInHierarchy(), c.hint);
  if (c.hint) {
    EXPECT_FLOAT_EQ(bar.run.Player()->GetPersistentResourceCount("MagicPowerHint"), 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, MagicPowerShownTest,
    ::testing::Values(MagicPowerCase{{}, false, false},
                      MagicPowerCase{{{"MagicPowerPassive", 1}, {"tutorial", 1}}, true, true},
                      MagicPowerCase{{{"MagicPowerPassive", 1}, {"tutorial", 1}, {"MagicPowerHint", 1}}, true, false},
                      // With the tutorials off the hint waits for them.
                      MagicPowerCase{{{"MagicPowerPassive", 1}, {"tutorial", 0}}, true, false}));

TEST(MagicPowerTest, TheSparkSpendsTheMagicPowerOnDoubleSpeedWorkAndWithoutItStaysReady) {
  BonusBarRun bar("Level 1", {{"MagicPowerPassive", 1}, {"tutorial", 1}});
  ASSERT_TRUE(bar.built);
  const auto* magic = bar.run.database.Find<Vantor::Game::Resources::Resource>("resources/MagicPower");
  auto* spark = testsupport::ComponentOnAny<BonusButton>(bar.run.world, "BonusMagicSpark");
  ASSERT_NE(spark, nullptr);
  bar.UntilStarted();
  bar.Seconds(3.1);
  ASSERT_TRUE(spark->Ready());
  spark->GetSceneObject().GetComponent<engine::ui::Button>()->Press();
  EXPECT_TRUE(spark->BonusActive());
  EXPECT_FLOAT_EQ(bar.GameLevel().GetResourceCount(magic), 0.0f);
  EXPECT_FALSE(testsupport::FindAny(bar.run.world, "MagicOrb")->ActiveInHierarchy());
  EXPECT_FALSE(testsupport::FindAny(bar.run.world, "MagicHint")->ActiveInHierarchy());
  EXPECT_EQ(BonusBarActiveNames(bar), (std::vector<std::string>{"MagicSpark"}));
  auto* spell = bar.GameLevel().GetBonuses<Vantor::Game::Bonuses::LevelObjectBonuses::LevelObjectBonus>().front();
  auto* builder = testsupport::ComponentOnAny<Vantor::Game::LevelObject::LevelObject>(bar.run.world, "Builder");
  ASSERT_NE(builder, nullptr);
  EXPECT_TRUE(spell->IsLevelObjectAffected(builder));
  bar.Seconds(15.2);
  EXPECT_TRUE(BonusBarActiveNames(bar).empty());
  bar.Seconds(3.1);
  ASSERT_TRUE(spark->Ready());
  // Nothing left to spend: the press changes nothing.
  spark->Activate();
  EXPECT_TRUE(spark->Ready());
  EXPECT_TRUE(BonusBarActiveNames(bar).empty());
}

// Level 10 shows every player the orchards' sun; while it shines the olive tree bears twice as fast.
TEST(ObjectProducerSpeedBonusTest, TheOrchardsSunOfLevel10DoublesTheOliveTreesSpeed) {
  BonusBarRun bar("Level 10", {});
  ASSERT_TRUE(bar.built);
  bar.run.Frames(1);
  auto* sun = testsupport::ComponentOnAny<BonusButton>(bar.run.world, "BonusRipening");
  ASSERT_NE(sun, nullptr);
  EXPECT_TRUE(sun->GetSceneObject().ActiveInHierarchy());
  auto* tree = testsupport::ComponentOnAny<Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent>(
      bar.run.world, "Olive tree");
  ASSERT_NE(tree, nullptr);
  EXPECT_FLOAT_EQ(tree->SpeedModifier(), 1.0f);
  sun->Bonus()->Activate();
  EXPECT_FLOAT_EQ(tree->SpeedModifier(), 2.0f);
  sun->Bonus()->Deactivate();
  EXPECT_FLOAT_EQ(tree->SpeedModifier(), 1.0f);
}

// Level 5's bonus task is turning back time: its scroll shows the task, and the first rewind pays
// the reward once and unfolds the scroll.
TEST(BonusTaskGoalTest, TurningBackTimeInLevel5ReachesTheBonusTaskAndPaysOnce) {
  BonusBarRun bar("Level 5", {{"Money", 10}});
  ASSERT_TRUE(bar.built);
  bar.run.Frames(1);
  auto* task = testsupport::ComponentOnAny<Level::BonusTaskGoal>(bar.run.world, "BonusTask");
  ASSERT_NE(task, nullptr);
  EXPECT_TRUE(task->GetSceneObject().ActiveInHierarchy());
  auto* line = testsupport::ComponentOnAny<Level::LevelGoalUI>(bar.run.world, "BonusTaskLine");
  ASSERT_NE(line, nullptr);
  bar.UntilStarted();
  BonusButton* rewind = bar.Button("Rewind");
  for (int use = 0; use < 2; ++use) {
    bar.Seconds(1.1);  // a rewind runs for a second
    BonusButton::Decrease.Raise(1000.0f, rewind->Bonus());
    bar.run.Frames(1);
    ASSERT_TRUE(rewind->Ready()) << use;
    rewind->GetSceneObject().GetComponent<engine::ui::Button>()->Press();
    bar.run.Frames(2);
  }
  EXPECT_TRUE(task->Condition()->IsComplete());
  EXPECT_EQ(line->Text(), Vantor::Common::Localization::LocalizationManager::GetString("campaign_bonus_task_l5_rewind"));
  EXPECT_TRUE(task->Rewarded());
  EXPECT_FLOAT_EQ(bar.run.Player()->GetPersistentResourceCount("Money"), 50.0f);
  const auto* animator = task->GetSceneObject().GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
}

TEST(BonusTaskGoalTest, ALevelWithoutABonusTaskHidesTheScroll) {
  BonusBarRun bar("Level 1", {});
  ASSERT_TRUE(bar.built);
  bar.run.Frames(2);
  EXPECT_FALSE(testsupport::FindAny(bar.run.world, "BonusTask")->ActiveSelf());
}

// The shrine of sparks counts the bar's bonuses used, not the abilities in force from the start.
TEST(QuestControllerBonusesTest, EveryBonusOfTheBarUsedCountsForTheShrineOfSparks) {
  BonusBarRun bar("Level 3", {{"RunSpeed_150", 1}});
  ASSERT_TRUE(bar.built);
  const auto* shrine = bar.run.database.Find<Meta::QuestTable>("meta/QuestShrine");
  ASSERT_NE(shrine, nullptr);
  bar.UntilStarted();
  EXPECT_EQ(shrine->GetCount(), 0);
  BonusButton* slow = bar.Button("SlowTime");
  BonusButton::Decrease.Raise(1000.0f, slow->Bonus());
  bar.run.Frames(1);
  slow->GetSceneObject().GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(shrine->GetCount(), 1);
}

// A level loaded on its own opens before the game's language is read, which the splash does in
// the running game: the fixed texts are looked up again, as they stand after the splash.
void BonusBarStoryTexts(storytest::StoryWorld& game) {
  for (auto* text : game.world.FindObjectsOfType<Vantor::Common::UI::LocalizedText>()) text->UpdateText();
}

// With KESTRA_STORY_SCREENSHOTS naming a folder, the frame is saved there for a person to look at.
void BonusBarStoryScreenshot(storytest::StoryWorld& game, const std::string& file) {
  const char* folder = std::getenv("KESTRA_STORY_SCREENSHOTS");
  BonusBarStoryTexts(game);
  if (!folder) return;
  std::string error;
  EXPECT_TRUE(game.backend.RequestScreenshot(std::filesystem::path(folder) / file, 1, error)) << error;
  game.Frames(2);
}

// What the player reads in English: the magic power's hint once the briefing is closed, and the
// bonus task's line in its unfolded scroll once Level 5's clock has been turned back.
TEST(MagicPowerTest, ThePlayerReadsTheHintBesideTheOrbAfterTheBriefing) {
  storytest::StoryWorld game(true);
  game.Player()->SavePersistentResourceCount("MagicPowerPassive", 1.0f);
  ASSERT_TRUE(game.Build("Level 9"));
  game.CloseBriefing();
  engine::SceneObject* hint = testsupport::FindAny(game.world, "MagicHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->ActiveInHierarchy());
  BonusBarStoryTexts(game);
  EXPECT_EQ(hint->GetComponentInChildren<engine::ui::Text>()->GetText(),
            "Your magic helmet brought you magic power. Click the spark beside it: for 15 seconds all your helpers work twice as fast.");
  BonusBarStoryScreenshot(game, "hud-magic-power.png");
}

TEST(BonusTaskGoalTest, TheUnfoldedScrollOfLevel5ReadsTheBonusTask) {
  storytest::StoryWorld game(false);
  ASSERT_TRUE(game.Build("Level 5"));
  game.CloseBriefing();
  game.Frames(20);
  BonusButton* rewind = nullptr;
  for (auto* button : game.world.FindObjectsOfType<BonusButton>()) {
    if (button->Bonus() && button->Bonus()->Name() == "Rewind") rewind = button;
  }
  ASSERT_NE(rewind, nullptr);
  BonusButton::Decrease.Raise(1000.0f, rewind->Bonus());
  game.Frames(1);
  ASSERT_TRUE(rewind->Ready());
  rewind->GetSceneObject().GetComponent<engine::ui::Button>()->Press();
  game.Frames(10);
  auto* line = testsupport::ComponentOnAny<Level::LevelGoalUI>(game.world, "BonusTaskLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Text(), "Turn back time once");
  EXPECT_FLOAT_EQ(testsupport::FindAny(game.world, "BonusTaskLine")->GetTransform().Parent()->LocalScale().y, 1.0f);
  BonusBarStoryScreenshot(game, "hud-bonus-task.png");
}

// Level 10 teaches the orchards' sun once its story is told: the tutorial's third bonus arrow
// stands over the sun's button.
TEST(ObjectProducerSpeedBonusTest, Level10sTutorialPointsAtTheOrchardsSun) {
  storytest::StoryWorld game(true);
  ASSERT_TRUE(game.Build("Level 10"));
  game.CloseBriefing();
  for (int dialog = 0; dialog < 3 && game.Dialogs()->IsShowing(); ++dialog) {
    game.Dialogs()->Hide();
    game.Frames(2);
  }
  game.Frames(4);
  const auto* step = game.Tutorial()->CurrentTutorial();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->Text(), "tutorial_l10_ripening");
  engine::SceneObject* arrow = testsupport::FindAny(game.world, "ArrowBonus3");
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->ActiveInHierarchy());
  const engine::Rect pointer = engine::ui::RectTransform::Of(*arrow).WorldRect();
  const engine::Rect sun = engine::ui::RectTransform::Of(*testsupport::FindAny(game.world, "BonusRipening")).WorldRect();
  EXPECT_NEAR(pointer.x + pointer.width / 2.0f, sun.x + sun.width / 2.0f, 2.0f);
  EXPECT_GT(pointer.y, sun.y + sun.height - 1.0f);
}

}  // namespace

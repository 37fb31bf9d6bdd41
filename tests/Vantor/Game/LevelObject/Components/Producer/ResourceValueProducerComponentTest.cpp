/*
 * Exercises ResourceValueProducerComponent with a field that pays wood straight into the level's
 * stock, with no objects to gather. Field writes the level text, Build loads and starts it, and
 * Seconds moves time on to just before and just after a harvest is due, where Gained reads the
 * wood added to the initial 20. AddSpeedBonus changes the pace of a cycle through a bonus whose
 * owner has to keep it alive until it is removed from the level.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/ResourceValueProducerSpeedBonus.h"
#include "Vantor/Game/LevelObject/Components/Producer/ResourceValueProducer/ResourceValueProducerComponentEvent.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer::ResourceValueProducerComponent;
using Vantor::Game::LevelObject::Components::Producer::ResourceValueProducer::ResourceValueProducerComponentEvent;
using ResourceValueProducerComponentSpeedBonus = Vantor::Game::Bonuses::LevelObjectBonuses::Speed::ResourceValueProducerSpeedBonus;

// The field harvests twice, then rests: a trigger counting two Produced events moves it on.
const char* kResourceValueProducerComponentAssets = R"([
  {"id": "triggers/TwoHarvests", "type": "ResourceValueProducerComponentTrigger", "eventType": "Produced",
   "targetType": "TriggerOwner", "neededCount": 2}
])";

// A field yielding 3 wood per cycle of `time` seconds, of the given kind, in state "Grow".
std::string Field(const std::string& kind, const std::string& time, const std::string& extraState = "") {
  // `extraState` is pasted behind "Grow" inside the list of producing states, so it must be empty
  // or read like `, "Rest"`. `time` is text and goes into the JSON unchanged. Only "Grow" has a
  // transition, so two harvests move the field to "Rest", which ends production unless "Rest" was
  // added.
  return R"(, {"name": "Field", "position": [5, 0], "components": [
      {"type": "LevelObject", "tagCollection": ["field"], "currentStateName": "Grow", "states": [
        {"name": "Grow", "stateTransitions": [{"trigger": "triggers/TwoHarvests", "states": [{"targetStateName": "Rest"}]}]},
        {"name": "Rest"}, {"name": "Idle"}]},
      {"type": "ResourceValueProducerComponent", "componentStates": [
        {"levelObjectStatesList": ["Grow")" + extraState + R"(], "stateType": ")" + kind + R"(", "time": )" + time +
         R"(, "resourceValues": [{"resource": "resources/Wood", "count": 3}]}]}]})";
}

class ResourceValueProducerComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }
  void Build(const std::string& objects, bool start = true) {
    TaskTestLevel::Build(objects, kResourceValueProducerComponentAssets);
    ASSERT_TRUE(world->Object("Field")) << engine::Log::LastError();
    if (start) world->Level()->SetStarted(true);
  }
  ResourceValueProducerComponent& Producer() const { return *Component<ResourceValueProducerComponent>("Field"); }
  // Wood gained since the start (the level begins with 20).
  float Gained() const { return Count("Wood") - 20.0f; }
  // Adds the bonus to the level first and then announces it with an Activated event. The level
  // gets only the raw pointer, so the caller must hold the returned owner until it has called
  // RemoveBonus.
  std::unique_ptr<ResourceValueProducerComponentSpeedBonus> AddSpeedBonus(float modifier, const std::string& tag) {
    auto bonus = std::make_unique<ResourceValueProducerComponentSpeedBonus>();
    bonus->SetSpeedModifier(modifier);
    Vantor::Game::Bonuses::LevelObjectBonuses::AffectedLevelObject affected;
    affected.SetTarget(Vantor::Utils::Tags::TagCollection{tag}, Vantor::Game::LevelObject::LevelObjectStatesList({"Grow"}));
    bonus->SetAffectedLevelObjects({affected});
    world->Level()->AddBonus(bonus.get());
    Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
        Vantor::Game::Bonuses::BonusEvent(Vantor::Game::Bonuses::BonusEventType::Activated, bonus.get()));
    return bonus;
  }
};

TEST_F(ResourceValueProducerComponentTest, ContinuousCyclesYieldAtTheFirstStepAfterTheirTime) {
  // Both continuous kinds behave alike for resources.
  for (const char* kind : {"ContinuousProducingWithWaitGathering", "ContinuousProducingWithoutWaitGathering"}) {
    SCOPED_TRACE(kind);
    Build(Field(kind, "5", R"(, "Rest")"));
    // Made anew for each kind and only after the start, so it holds what is raised during the
    // cycles alone. A single entry by 5.1 s means one event for the whole harvest of 3 wood.
    leveltest::EventLog<ResourceValueProducerComponentEvent> produced;
    Seconds(4.9f);
    EXPECT_EQ(Gained(), 0.0f);
    // 4.9 of 5 s is 0.98; the tolerance of 0.03 equals 0.15 s of this cycle.
    EXPECT_NEAR(Producer().Progress(), 0.98f, 0.03f);
    Seconds(0.2f);
    EXPECT_EQ(Gained(), 3.0f);
    EXPECT_EQ(produced.subtypes.size(), 1u);
    Seconds(5.0f);
    EXPECT_EQ(Gained(), 6.0f);
    EXPECT_EQ(Object("Field")->CurrentStateName(), "Rest");  // the trigger counted both harvests
    Seconds(5.0f);
    EXPECT_EQ(Gained(), 9.0f);  // "Rest" is a producing state too
  }
}

TEST_F(ResourceValueProducerComponentTest, SpeedBonusesAffectingTheFieldMultiplyTheSpeed) {
  struct Case {
    std::vector<float> modifiers;
    std::string tag;
    float yieldsBy;  // seconds after which the first harvest is in
    float notBefore;
  };
  // The windows lie 0.1 s around the expected time: 5 / 2 = 2.5 s for one bonus, 5 / (2 * 2) =
  // 1.25 s for two, and the full 5 s when the tag does not match the field's.
  const Case cases[] = {
      {{2.0f}, "field", 2.6f, 2.4f},
      {{2.0f, 2.0f}, "field", 1.35f, 1.15f},
      {{4.0f}, "other", 5.1f, 4.9f},  // a bonus for other objects changes nothing
  };
  for (const Case& c : cases) {
    Build(Field("ContinuousProducingWithoutWaitGathering", "5"));
    std::vector<std::unique_ptr<ResourceValueProducerComponentSpeedBonus>> bonuses;
    for (float modifier : c.modifiers) bonuses.push_back(AddSpeedBonus(modifier, c.tag));
    Seconds(c.notBefore);
    EXPECT_EQ(Gained(), 0.0f) << c.modifiers.size() << " " << c.tag;
    // Only the rest of the window is run, so that `yieldsBy` counts from the start of the cycle.
    Seconds(c.yieldsBy - c.notBefore);
    EXPECT_EQ(Gained(), 3.0f) << c.modifiers.size() << " " << c.tag;
    // The vector destroys the bonuses at the end of this pass, so the level must let go of them
    // first.
    for (auto& bonus : bonuses) world->Level()->RemoveBonus(bonus.get());
  }
}

TEST_F(ResourceValueProducerComponentTest, ABonusEventDuringACycleChangesTheFollowingSteps) {
  Build(Field("ContinuousProducingWithoutWaitGathering", "4"));
  EXPECT_FLOAT_EQ(Producer().SpeedModifier(), 1.0f);
  Seconds(1.0f);
  auto bonus = AddSpeedBonus(2.0f, "field");
  EXPECT_FLOAT_EQ(Producer().SpeedModifier(), 2.0f);
  Seconds(1.4f);
  // 1 s at speed 1 plus 1.4 s at speed 2 make 3.8 of the 4 s. The next 0.2 s add 0.4 and complete
  // the cycle, so progress made before the bonus is kept and not rescaled.
  EXPECT_EQ(Gained(), 0.0f);
  Seconds(0.2f);  // 1 s at speed 1 and 1.5 s at speed 2 make the 4 s of the cycle
  EXPECT_EQ(Gained(), 3.0f);
  world->Level()->RemoveBonus(bonus.get());
}

TEST_F(ResourceValueProducerComponentTest, NothingIsProducedAtTimeScaleZeroWhateverTheKind) {
  for (const char* kind : {"ContinuousProducingWithWaitGathering", "ContinuousProducingWithoutWaitGathering", "OneTimeProducing"}) {
    SCOPED_TRACE(kind);
    Build(Field(kind, "1"));
    engine::Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(Gained(), 0.0f);
    EXPECT_EQ(Producer().Progress(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    // The 5 s spent at scale 0 earn no credit: the cycle of 1 s still needs its whole time from
    // here. Restoring the scale above also matters for the next kind, as Build does not reset it.
    Seconds(0.8f);
    EXPECT_EQ(Gained(), 0.0f);
    Seconds(0.4f);
    EXPECT_EQ(Gained(), 3.0f);
  }
}

TEST_F(ResourceValueProducerComponentTest, AFieldWaitsForTheLevelToStart) {
  Build(Field("ContinuousProducingWithoutWaitGathering", "2"), false);
  Seconds(6.0f);
  EXPECT_EQ(Gained(), 0.0f);
  EXPECT_FALSE(Producer().IsProducing());
  world->Level()->SetStarted(true);
  EXPECT_TRUE(Producer().IsProducing());
  // The cycle of 2 s is measured from the start of the level, whatever time passed before it.
  Seconds(1.9f);
  EXPECT_EQ(Gained(), 0.0f);
  Seconds(0.2f);
  EXPECT_EQ(Gained(), 3.0f);
}

TEST_F(ResourceValueProducerComponentTest, AOneTimeFieldYieldsOncePerActivation) {
  Build(Field("OneTimeProducing", "1", R"(, "Idle")"));
  Seconds(5.0f);
  EXPECT_EQ(Gained(), 3.0f);
  EXPECT_FALSE(Producer().IsProducing());
  Object("Field")->SetCurrentStateName("Rest");  // leaving the producing states
  Object("Field")->SetCurrentStateName("Idle");  // and entering one again: a new activation
  Seconds(1.1f);
  EXPECT_EQ(Gained(), 6.0f);
  Seconds(3.0f);
  EXPECT_EQ(Gained(), 6.0f);
}

TEST_F(ResourceValueProducerComponentTest, LeavingTheProducingStatesStopsAndResetsTheCycle) {
  Build(Field("ContinuousProducingWithoutWaitGathering", "2"));
  Seconds(1.0f);
  ASSERT_NE(Producer().ResourceValues(), nullptr);
  Object("Field")->SetCurrentStateName("Idle");
  // Checked without a frame in between: the change of state itself deactivates the producer.
  // ResourceValues is null from then on, so its callers have to test it.
  EXPECT_FALSE(Producer().Active());
  EXPECT_EQ(Producer().Progress(), 0.0f);
  EXPECT_EQ(Producer().ResourceValues(), nullptr);
  Seconds(3.0f);
  EXPECT_EQ(Gained(), 0.0f);
}

TEST_F(ResourceValueProducerComponentTest, AZeroTimeIsWarnedAboutAndCompletesAtTheFirstStep) {
  // Read before Build, because the warning about the zero time is raised while the level is built
  // and started.
  const int warnings = engine::Log::WarningCount();
  Build(Field("ContinuousProducingWithoutWaitGathering", "0"));
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  EXPECT_NE(engine::Log::LastWarning().find("/time"), std::string::npos);
  Seconds(0.15f);
  EXPECT_EQ(Gained(), 3.0f);
  // A zero time yields once per step and does not loop within one: one harvest by 0.15 s and the
  // second by 0.25 s.
  Seconds(0.1f);
  EXPECT_EQ(Gained(), 6.0f);
}

}  // namespace

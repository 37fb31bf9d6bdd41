/*
 * Exercises ObjectProducerComponent in small JSON levels where a tree makes fruit over time. Tree,
 * Fruits and Camp assemble the level text, Build loads it, opens the event log and starts the
 * level, and Seconds then moves time on so that fruit, events and the tree's state can be compared
 * just before and just after a cycle is due. The time scale is global and bonuses are handed to
 * the level by address, so a test that touches them has to restore the scale and take its bonus
 * back.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/ObjectProducerSpeedBonus.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent;
using Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent;
using Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType;
using SpeedBonus = Vantor::Game::Bonuses::LevelObjectBonuses::Speed::ObjectProducerSpeedBonus;

// A fruit: a level object that starts hanging unless the producer says otherwise.
const char* kObjectProducerComponentTemplates = R"([
  {"id": "test/Fruit", "object": {"name": "Fruit", "components": [
    {"type": "LevelObject", "tagCollection": ["fruit"], "currentStateName": "Hanging",
     "states": [{"name": "Hanging"}, {"name": "Fallen"}]}]}}
])";

// The tree moves on to "Spent" after its second Produced event.
const char* kObjectProducerComponentAssets = R"([
  {"id": "triggers/TwoCrops", "type": "ObjectProducerTrigger", "eventType": "Produced", "targetType": "TriggerOwner",
   "neededCount": 2}
])";

// `fruits` descriptions of test/Fruit starting "Fallen".
std::string Fruits(int fruits) {
  std::string text;
  for (int i = 0; i < fruits; ++i) {
    // The separator goes before each description but the first, so the list has no trailing comma;
    // zero fruits leave the "objects" array empty.
    text += std::string(i ? ", " : "") + R"({"producedObject": "test/Fruit", "levelObjectStateName": "Fallen"})";
  }
  return text;
}

// A tree at x = 20 with three spots below it; `extra` adds fields to its producing state.
std::string Tree(const std::string& kind, float time, int fruits, const std::string& extra = R"(, "positions": ["#p0", "#p1", "#p2"])") {
  // The text begins with a comma because it is appended to objects the level already has. `extra`
  // is pasted right behind the "objects" array, so it must be empty or begin with a comma too, and
  // passing it replaces the default positions. "Grow" and "Again" share one producing state while
  // "Spent" is in none, so reaching "Spent" ends production.
  return R"(, {"id": "tree", "name": "Tree", "position": [20, 0], "components": [
      {"type": "LevelObject", "tagCollection": ["tree"], "currentStateName": "Grow", "states": [
        {"name": "Grow", "stateTransitions": [{"trigger": "triggers/TwoCrops", "states": [{"targetStateName": "Spent"}]}]},
        {"name": "Spent"}, {"name": "Again"}]},
      {"type": "ObjectProducerComponent", "componentStates": [
        {"levelObjectStatesList": ["Grow", "Again"], "stateType": ")" +
         kind + R"(", "time": )" + std::to_string(time) + R"(, "objects": [)" + Fruits(fruits) + "]" + extra + R"(}]}],
     "children": [
       {"id": "p0", "name": "P0", "position": [1, 1]},
       {"id": "p1", "name": "P1", "position": [2, 1]},
       {"id": "p2", "name": "P2", "position": [3, 1]}]})";
}

// A pick-up spot on the road at x = 25, tagged "Camp", and optionally an obstacle at x = 10 that
// cuts it off from the base at 0.
std::string Camp(bool blocked) {
  std::string text = R"(, {"name": "Camp", "tag": "Camp", "position": [25, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}]})";
  if (blocked) {
    text += R"(, {"name": "Rock", "position": [10, 0], "components": [{"type": "NavGraphPoint", "radius": 0.5, "obstacle": true}]})";
  }
  return text;
}

class ObjectProducerComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  // The scale is static and outlives a test. TearDown runs even after a failed ASSERT, so a test
  // stopped at scale 0 cannot freeze the next one.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }
  void Build(const std::string& objects, bool start = true) {
    TaskTestLevel::Build(objects, kObjectProducerComponentAssets, kObjectProducerComponentTemplates);
    ASSERT_TRUE(world->Object("Tree")) << engine::Log::LastError();
    // Opened after loading but before the start, so that the StartProduce raised by SetStarted is
    // counted. Until this line has run `events` is null and Count must not be called.
    events = std::make_unique<leveltest::EventLog<ObjectProducerEvent>>();
    if (start) world->Level()->SetStarted(true);
  }
  ObjectProducerComponent& Producer() const { return *Component<ObjectProducerComponent>("Tree"); }
  // Inactive fruit counts as gathered and is left out, as is fruit that the world still lists
  // although its destruction was requested.
  int FruitCount() const {
    int count = 0;
    for (const auto& object : world->world.Objects()) {
      if (object->Name() == "Fruit" && !object->DestroyRequested() && object->ActiveInHierarchy()) ++count;
    }
    return count;
  }
  // Unlike FruitCount this keeps inactive fruit, in the order the world lists it. The world owns
  // the objects, so a pointer must not be used after its fruit is destroyed.
  std::vector<engine::SceneObject*> AllFruit() const {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : world->world.Objects()) {
      if (object->Name() == "Fruit" && !object->DestroyRequested()) found.push_back(object.get());
    }
    return found;
  }
  long Count(ObjectProducerEventType type) const { return std::count(events->subtypes.begin(), events->subtypes.end(), type); }

  std::unique_ptr<leveltest::EventLog<ObjectProducerEvent>> events;
};

TEST_F(ObjectProducerComponentTest, WithWaitingTheNextCycleStartsOnlyWhenEveryFruitIsGathered) {
  Build(Tree("ContinuousProducingWithWaitGathering", 2.0f, 2));
  Seconds(2.2f);
  ASSERT_EQ(FruitCount(), 2);
  EXPECT_EQ(Producer().ProducerState(), ObjectProducerEventType::Produced);
  EXPECT_FALSE(Producer().IsProducing());
  for (engine::SceneObject* fruit : AllFruit()) {
    EXPECT_EQ(fruit->GetComponent<Vantor::Game::LevelObject::LevelObject>()->CurrentStateName(), "Fallen");
  }
  Seconds(5.0f);
  EXPECT_EQ(FruitCount(), 2);  // waiting
  std::vector<engine::SceneObject*> fruit = AllFruit();
  // Fruit can be gathered in two ways, by being deactivated as here or by being destroyed as
  // below, and the producer has to notice both.
  fruit[0]->SetActive(false);
  Seconds(0.5f);
  EXPECT_FALSE(Producer().IsProducing());  // one fruit left keeps it idle
  world->world.Destroy(fruit[1]);
  world->Frames(1);
  EXPECT_TRUE(Producer().IsProducing());
  EXPECT_EQ(Producer().ProducerState(), ObjectProducerEventType::StartProduce);
  // The second cycle could run only because the trigger counts Produced events, one per cycle, and
  // not fruits: counting the two fruits of the first cycle would already have moved the tree to
  // "Spent".
  Seconds(2.2f);
  EXPECT_EQ(FruitCount(), 2);
  EXPECT_EQ(Object("Tree")->CurrentStateName(), "Spent");  // the trigger counted both crops
}

TEST_F(ObjectProducerComponentTest, WithoutWaitingCyclesFollowEachOther) {
  Build(Tree("ContinuousProducingWithoutWaitGathering", 1.0f, 1));
  Seconds(0.8f);
  EXPECT_EQ(FruitCount(), 0);
  Seconds(0.4f);
  EXPECT_EQ(FruitCount(), 1);
  EXPECT_TRUE(Producer().IsProducing());
  Seconds(1.0f);
  EXPECT_EQ(FruitCount(), 2);
  EXPECT_EQ(Count(ObjectProducerEventType::Produced), 2);
  // Two cycles of 1 s at that rate give about 20 events, so 18 leaves a little slack.
  EXPECT_GE(Count(ObjectProducerEventType::UpdateProgress), 18);  // a progress event every 0.1 s
  EXPECT_EQ(Object("Tree")->CurrentStateName(), "Spent");
  Seconds(3.0f);
  EXPECT_EQ(FruitCount(), 2);  // "Spent" produces nothing; what was made stays
}

TEST_F(ObjectProducerComponentTest, OneTimeProducesOnceUntilTheNextActivation) {
  Build(Tree("OneTimeProducing", 1.0f, 1));
  Seconds(1.2f);
  EXPECT_EQ(FruitCount(), 1);
  AllFruit()[0]->SetActive(false);  // gathering does not restart a one-time producer
  Seconds(3.0f);
  EXPECT_EQ(Count(ObjectProducerEventType::Produced), 1);
  EXPECT_FALSE(Producer().IsProducing());
  // "Spent" is outside the producing state's list and "Again" is inside it, so the two calls end
  // one activation and begin another.
  Object("Tree")->SetCurrentStateName("Spent");
  Object("Tree")->SetCurrentStateName("Again");
  Seconds(1.2f);
  EXPECT_EQ(Count(ObjectProducerEventType::Produced), 2);
}

TEST_F(ObjectProducerComponentTest, PositionsAreUsedInTurnAndWrapAround) {
  Build(Tree("OneTimeProducing", 0.5f, 4));
  Seconds(0.7f);
  const std::vector<engine::SceneObject*> fruit = AllFruit();
  ASSERT_EQ(fruit.size(), 4u);
  // World x is the tree's 20 plus the spot's local 1, 2 or 3. The fourth fruit finds no fourth
  // spot and goes back to the first, at 21.
  const float expected[] = {21.0f, 22.0f, 23.0f, 21.0f};
  for (size_t i = 0; i < fruit.size(); ++i) {
    EXPECT_FLOAT_EQ(fruit[i]->GetTransform().Position().x, expected[i]) << i;
    EXPECT_FLOAT_EQ(fruit[i]->GetTransform().Position().y, 1.0f) << i;
  }
}

TEST_F(ObjectProducerComponentTest, TheNearestTaggedPointIsTheOutPositionAndTheFirstWithAPointTheBase) {
  // Seen from the tree at 20, the camps at 25 and 29 are 5 and 9 away, so the first must win. No
  // positions are given, which leaves the chosen camp as the place where the fruit appears.
  Build(Tree("OneTimeProducing", 0.5f, 1, R"(, "nearestPointTag": "Camp", "basePointTag": "Main Base")") + Camp(false) +
        R"(, {"name": "FarCamp", "tag": "Camp", "position": [29, 0], "components": [{"type": "NavGraphPoint", "radius": 0.2}]})");
  EXPECT_EQ(Producer().GetProducrionPoint(), world->Object("Camp"));
  ASSERT_NE(Producer().BasePosition(), nullptr);
  EXPECT_EQ(&Producer().BasePosition()->GetSceneObject(), world->Object("Base"));
  Seconds(0.7f);
  ASSERT_EQ(FruitCount(), 1);
  EXPECT_FLOAT_EQ(AllFruit()[0]->GetTransform().Position().x, 25.0f);
}

TEST_F(ObjectProducerComponentTest, AnOutPositionCutOffFromTheBaseProducesNothingButReportsAndRestarts) {
  Build(Tree("ContinuousProducingWithWaitGathering", 1.0f, 1, R"(, "nearestPointTag": "Camp", "basePointTag": "Main Base")") +
        Camp(true));
  // The rock at 10 blocks the way from the base at 0 to the camp at 25, so the cycle ending at 1 s
  // makes no fruit. It still raises Produced, and with nothing to gather even the waiting kind
  // restarts at once.
  Seconds(1.2f);
  EXPECT_EQ(FruitCount(), 0);
  EXPECT_EQ(Count(ObjectProducerEventType::Produced), 1);
  EXPECT_EQ(Count(ObjectProducerEventType::StartProduce), 2);  // the first cycle and the restart
  EXPECT_TRUE(Producer().IsProducing());
  Seconds(1.0f);
  EXPECT_EQ(FruitCount(), 0);
  EXPECT_EQ(Object("Tree")->CurrentStateName(), "Spent");  // empty cycles count as crops
}

TEST_F(ObjectProducerComponentTest, WithoutABasePositionThePathTestIsSkipped) {
  // The rock is the same as in the test above; only "basePointTag" is missing. With no base to
  // start a path from, the blocked road no longer prevents production.
  Build(Tree("OneTimeProducing", 1.0f, 1, R"(, "nearestPointTag": "Camp")") + Camp(true));
  EXPECT_EQ(Producer().BasePosition(), nullptr);
  Seconds(1.2f);
  EXPECT_EQ(FruitCount(), 1);
}

TEST_F(ObjectProducerComponentTest, WithoutPositionsFruitAppearsAtTheProducerWithAWarning) {
  Build(Tree("OneTimeProducing", 0.5f, 1, ""));
  // Read after Build, so that only a warning raised while producing can satisfy the check below.
  const int warnings = engine::Log::WarningCount();
  Seconds(0.7f);
  ASSERT_EQ(FruitCount(), 1);
  EXPECT_FLOAT_EQ(AllFruit()[0]->GetTransform().Position().x, 20.0f);
  EXPECT_GT(engine::Log::WarningCount(), warnings);
  EXPECT_NE(engine::Log::LastWarning().find("Tree"), std::string::npos);
}

TEST_F(ObjectProducerComponentTest, TimingUnderScaleZeroSpeedBonusesAndFinishProducing) {
  Build(Tree("ContinuousProducingWithoutWaitGathering", 4.0f, 1));
  engine::Time::SetTimeScale(0.0f);
  // Longer than the 4 s cycle, so a producer that ignored the time scale would have made fruit by
  // now.
  Seconds(6.0f);
  EXPECT_EQ(FruitCount(), 0);
  engine::Time::SetTimeScale(1.0f);
  SpeedBonus bonus;
  bonus.SetSpeedModifier(4.0f);
  Vantor::Game::Bonuses::LevelObjectBonuses::AffectedLevelObject affected;
  affected.SetTarget(Vantor::Utils::Tags::TagCollection{"tree"}, Vantor::Game::LevelObject::LevelObjectStatesList({"Grow"}));
  bonus.SetAffectedLevelObjects({affected});
  // The level gets the address of a local object, so the bonus has to be removed again before the
  // test returns.
  world->Level()->AddBonus(&bonus);
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      Vantor::Game::Bonuses::BonusEvent(Vantor::Game::Bonuses::BonusEventType::Activated, &bonus));
  EXPECT_FLOAT_EQ(Producer().SpeedModifier(), 4.0f);
  // At speed 4 the 4 s cycle lasts 1 s: nothing may appear after 0.8 s, and the fruit must be
  // there after 1.2 s.
  Seconds(0.8f);
  EXPECT_EQ(FruitCount(), 0);
  Seconds(0.4f);
  EXPECT_EQ(FruitCount(), 1);  // 4 s at four times the speed
  world->Level()->RemoveBonus(&bonus);
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      Vantor::Game::Bonuses::BonusEvent(Vantor::Game::Bonuses::BonusEventType::Deactivated, &bonus));
  EXPECT_FLOAT_EQ(Producer().SpeedModifier(), 1.0f);
  Seconds(0.5f);
  // By now the second cycle has done about 0.2 s at speed 4 and 0.5 s at speed 1, roughly 1.3 of
  // its 4 s. Fruit within the next 0.15 s can therefore come only from FinishProducing.
  Producer().FinishProducing();
  Seconds(0.15f);
  EXPECT_EQ(FruitCount(), 2);
}

TEST_F(ObjectProducerComponentTest, EveryKindFreezesAtTimeScaleZeroAndRunsFasterUnderASpeedBonus) {
  for (const char* kind : {"ContinuousProducingWithWaitGathering", "ContinuousProducingWithoutWaitGathering", "OneTimeProducing"}) {
    SCOPED_TRACE(kind);
    Build(Tree(kind, 2.0f, 1));
    // Set after Build and before time moves on, so the cycle is frozen from its beginning and
    // Progress must still be exactly 0 after 3 s.
    engine::Time::SetTimeScale(0.0f);
    Seconds(3.0f);
    EXPECT_EQ(FruitCount(), 0);
    EXPECT_EQ(Producer().Progress(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    SpeedBonus bonus;
    bonus.SetSpeedModifier(2.0f);
    Vantor::Game::Bonuses::LevelObjectBonuses::AffectedLevelObject affected;
    affected.SetTarget(Vantor::Utils::Tags::TagCollection{"tree"}, Vantor::Game::LevelObject::LevelObjectStatesList({"Grow"}));
    bonus.SetAffectedLevelObjects({affected});
    world->Level()->AddBonus(&bonus);
    Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
        Vantor::Game::Bonuses::BonusEvent(Vantor::Game::Bonuses::BonusEventType::Activated, &bonus));
    Seconds(0.8f);
    EXPECT_EQ(FruitCount(), 0);
    Seconds(0.4f);
    EXPECT_EQ(FruitCount(), 1);  // 2 s at twice the speed
    world->Level()->RemoveBonus(&bonus);
  }
}

TEST_F(ObjectProducerComponentTest, ATreeWaitsForTheLevelToStart) {
  Build(Tree("ContinuousProducingWithoutWaitGathering", 1.0f, 1), false);
  Seconds(3.0f);
  EXPECT_EQ(FruitCount(), 0);
  EXPECT_EQ(Count(ObjectProducerEventType::StartProduce), 0);
  world->Level()->SetStarted(true);
  // Checked without running a frame in between: starting the level begins the first cycle
  // directly.
  EXPECT_EQ(Count(ObjectProducerEventType::StartProduce), 1);
  Seconds(1.2f);
  EXPECT_EQ(FruitCount(), 1);
}

}  // namespace

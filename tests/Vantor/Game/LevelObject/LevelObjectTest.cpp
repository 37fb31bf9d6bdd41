/*
 * Drives level objects through their states with real triggers and events and checks where they
 * end and what they announce. Tests send level events through the shared event manager; triggers
 * count them, a completed trigger moves its object on, and a log keeps a text line for each
 * level-object event. Objects take up their first state at the end of a frame, so most tests run
 * one frame before sending anything. The fixture's objects hear the same events, so checks pick
 * out one object by name.
 */
#include "Vantor/Game/LevelObject/LevelObject.h"

#include <gtest/gtest.h>

#include <map>
#include <typeindex>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/LevelObject/IAnimatorControl.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/LevelObject/TriggeredStateTransitionEvent.h"
#include "Vantor/Game/TaskManagement/ITaskTriggerHandler.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/Log.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Common::Triggers::TriggerHandlerEvent;
using Vantor::Game::Level::LevelEvent;
using Vantor::Game::Level::LevelEventType;
using Vantor::Game::LevelObject::LevelObject;
using Vantor::Game::LevelObject::LevelObjectEvent;
using Vantor::Game::LevelObject::LevelObjectEventType;

// An animator as the level object sees it: named states with a length and a loop flag, two layers.
class FakeAnimator : public engine::Behaviour, public Vantor::Game::LevelObject::IAnimatorControl {
 public:
  static void LevelObjectDescribe(engine::TypeDescription<FakeAnimator>&) {}
  bool IsAlive() const override { return true; }
  int LayerCount() const override { return 2; }
  bool HasState(const std::string& stateName, int) const override { return kStates.count(stateName) > 0; }
  // Logs one entry per call: "open@0" is a start from the beginning on layer 0, and a trailing ~
  // marks any other start time, whose random value a test could not predict.
  void Play(const std::string& stateName, int layer, float normalizedTime) override {
    plays.push_back(stateName + "@" + std::to_string(layer) + (normalizedTime == 0.0f ? "" : "~"));
    current[layer] = stateName;
  }
  bool IsInState(const std::string& stateName, int layer) const override {
    auto it = current.find(layer);
    return it != current.end() && it->second == stateName;
  }
  // at() throws for a layer that has played nothing, or nothing since Rebind, so Play has to come
  // first.
  float CurrentStateLength(int layer) const override { return kStates.at(current.at(layer)).first; }
  bool CurrentStateLoops(int layer) const override { return kStates.at(current.at(layer)).second; }
  // Clears what is playing but keeps plays, so a test can see the same state being played a second
  // time.
  void Rebind() override {
    ++rebinds;
    current.clear();
  }

  inline static const std::map<std::string, std::pair<float, bool>> kStates{
      {"open", {0.5f, false}}, {"idle", {1.0f, true}}, {"flash", {0.0f, false}}};
  std::vector<std::string> plays;
  std::map<int, std::string> current;
  int rebinds = 0;
};

// neededCount is how many matching events complete a trigger: paused fires on the first pause,
// paused2 on the second. doorLeftOpen counts departures from Open, doorOpened arrivals. noGold
// compares an amount with zero and holds from the start, before any event arrives.
const char* kLevelObjectAssets = R"([
  {"id": "paused", "type": "LevelTrigger", "eventType": "LevelPaused"},
  {"id": "paused2", "type": "LevelTrigger", "eventType": "LevelPaused", "neededCount": 2},
  {"id": "unpaused", "type": "LevelTrigger", "eventType": "LevelUnpaused"},
  {"id": "started3", "type": "LevelTrigger", "eventType": "LevelStarted", "neededCount": 3},
  {"id": "doorLeftOpen", "type": "LevelObjectStateTrigger", "targetType": "LevelObjectWithTags", "targetTags": ["door"],
   "targetLevelObjectState": ["Open"], "onExitFromThatStates": true, "neededCount": 2},
  {"id": "doorOpened", "type": "LevelObjectStateTrigger", "targetType": "LevelObjectWithTags", "targetTags": ["a", "b"],
   "targetLevelObjectState": ["Open"]},
  {"id": "ownAnimationEnd", "type": "LevelObjectTrigger", "targetType": "TriggerOwner", "eventType": "AnimationEnd"},
  {"id": "build", "type": "Task"},
  {"id": "gold", "type": "Resource"},
  {"id": "noGold", "type": "ResourceValueTrigger", "resource": "gold", "resourceCount": {"comparsionType": "LessOrEqual", "value": 0}}
])";

const char* kLevelObjectTemplates = R"([
  {"id": "houses/Built", "object": {"name": "BuiltHouse", "components": [
    {"type": "LevelObject", "tagCollection": ["house"], "currentStateName": "Ruin",
     "states": [{"name": "Ruin"}, {"name": "Built"}]}]}}
])";

// Triggers are shared between objects: a pause moves Coin at once and counts one of two for Gate,
// and three starts set off both Site and Bomb. A transition added here can therefore change
// listener counts and outcomes in tests about other objects.
const char* kLevelObjectObjects = R"([
  {"name": "Level", "components": [{"type": "Level"}]},
  {"name": "Gate", "components": [{"type": "LevelObject", "tagCollection": ["gate"], "currentStateName": "Closed", "states": [
    {"name": "Closed", "stateTransitions": [{"trigger": "paused2", "states": [{"targetStateName": "Open"}]}]},
    {"name": "Open", "stateTransitions": [{"trigger": "unpaused", "states": [{"targetStateName": "Closed"}]},
                                          {"trigger": "started3"}]}]}]},
  {"name": "Coin", "components": [{"type": "LevelObject", "currentStateName": "Flip", "states": [
    {"name": "Flip", "stateTransitions": [{"trigger": "paused", "states": [{"targetStateName": "Heads"}, {"targetStateName": "Tails"}]}]},
    {"name": "Heads", "stateTransitions": [{"trigger": "paused", "states": [{"targetStateName": "Flip"}]}]},
    {"name": "Tails", "stateTransitions": [{"trigger": "paused", "states": [{"targetStateName": "Flip"}]}]}]}]},
  {"name": "Yard", "position": [1, 1], "children": [
    {"name": "Site", "components": [{"type": "LevelObject", "currentStateName": "Plan", "states": [
      {"name": "Plan", "tasks": ["build"], "stateTransitions": [{"trigger": "started3",
        "states": [{"targetLevelObject": "houses/Built", "targetStateName": "Built", "transformOffset": [2, 0, 0]}]}]}]}]}]},
  {"name": "Bomb", "components": [{"type": "LevelObject", "currentStateName": "Armed", "states": [
    {"name": "Armed", "stateTransitions": [{"trigger": "started3", "states": [{"targetStateName": ""}]}]}]}]},
  {"name": "Door", "components": [{"type": "LevelObject", "tagCollection": ["b", "c", "door"], "currentStateName": "Closed",
    "states": [{"name": "Closed"}, {"name": "Open"}]}]},
  {"name": "Watcher", "components": [{"type": "LevelObject", "currentStateName": "Waiting", "states": [
    {"name": "Waiting", "stateTransitions": [{"trigger": "doorLeftOpen", "states": [{"targetStateName": "Seen"}]}]},
    {"name": "Seen"}]}]},
  {"name": "Spotter", "components": [{"type": "LevelObject", "currentStateName": "Waiting", "states": [
    {"name": "Waiting", "stateTransitions": [{"trigger": "doorOpened", "states": [{"targetStateName": "Opened"}]}]},
    {"name": "Opened"}]}]},
  {"name": "Spring", "components": [{"type": "LevelObject", "currentStateName": "Wound", "states": [
    {"name": "Wound", "stateTransitions": [{"trigger": "noGold", "states": [{"targetStateName": "Released"}]}]},
    {"name": "Released"}]}]},
  {"name": "Dancer", "components": [{"type": "FakeAnimator"}, {"type": "LevelObject", "currentStateName": "Opening", "states": [
    {"name": "Opening", "animatorStateName": "open",
     "stateTransitions": [{"trigger": "ownAnimationEnd", "states": [{"targetStateName": "Resting"}]}]},
    {"name": "Resting", "animatorStateName": "idle", "randomizeAnimatorStartTime": true}]}]}
])";

leveltest::LevelContent LevelObjectContent() {
  leveltest::LevelContent content;
  content.assets = kLevelObjectAssets;
  content.templates = kLevelObjectTemplates;
  content.objects = kLevelObjectObjects;
  return content;
}

std::string LevelObjectDescribe(const LevelObjectEvent& event) {
  // Indexed by the numeric value of the event type, so the words must stay in the enum's order.
  // The state name is added only for state changes, as in "Gate state Open".
  const char* kinds[] = {"enabled", "disabled", "state", "animation"};
  return event.Target()->GetSceneObject().Name() + " " + kinds[static_cast<int>(event.EventSubtype())] +
         (event.EventSubtype() == LevelObjectEventType::StateChanged ? " " + event.Target()->CurrentStateName() : "");
}

class LevelObjectTest : public ::testing::Test {
 protected:
  // Objects have reacted by the time this returns, so tests read the new state without running a
  // frame.
  void Send(LevelEventType type) { EventManager::Instance()->DispatchEvent(LevelEvent(type)); }
  // Returns one object's lines with its name cut off, so "Gate state Open" becomes "state Open".
  // The space in the prefix keeps an object from matching a longer name that begins the same way.
  std::vector<std::string> EventsOf(const std::string& name) const {
    std::vector<std::string> of;
    for (const auto& line : events.lines) {
      if (line.rfind(name + " ", 0) == 0) of.push_back(line.substr(name.size() + 1));
    }
    return of;
  }
  LevelObject* Get(const std::string& name) const { return world.LevelObjectNamed(name); }
  // Counts listeners of one event class over the whole event manager, other objects included, so
  // tests compare it with an earlier reading and not with a fixed number.
  size_t Listeners(std::type_index eventClass) const { return EventManager::Instance()->ListenerCount(eventClass); }

  // Members are built in this order, so the log starts after the world; it still catches the first
  // announcements because those wait for the end of the first frame.
  leveltest::LevelTestWorld world{LevelObjectContent()};
  leveltest::EventLog<LevelObjectEvent> events{LevelObjectDescribe};
};

TEST_F(LevelObjectTest, AnObjectTakesItsStateAndAnnouncesItselfAtTheEndOfItsFirstFrame) {
  EXPECT_TRUE(EventsOf("Gate").empty());
  EXPECT_EQ(Get("Gate")->CurrentState(), nullptr);
  world.Frames(1);
  EXPECT_EQ(EventsOf("Gate"), (std::vector<std::string>{"state Closed", "enabled"}));
  EXPECT_EQ(Get("Gate")->CurrentState()->Name(), "Closed");
  EXPECT_EQ(world.Level()->GetLevelObjectByTags({"gate"}), Get("Gate"));
}

TEST_F(LevelObjectTest, ATransitionFiresWhenItsTriggerCompletesAndOnlyWhileItsStateIsCurrent) {
  world.Frames(1);
  events.Clear();
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Closed");
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Open");
  Send(LevelEventType::LevelPaused);  // the Open state does not listen for pauses
  EXPECT_EQ(EventsOf("Gate"), (std::vector<std::string>{"state Open"}));
  Send(LevelEventType::LevelUnpaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Closed");
}

TEST_F(LevelObjectTest, ATriggerThatHoldsWhenItsStateStartsFiresAfterTheStateIsAnnounced) {
  world.Frames(1);
  // noGold already holds when Wound begins, so Spring moves on within the same frame end and is
  // announced as enabled only after it has reached Released.
  EXPECT_EQ(EventsOf("Spring"), (std::vector<std::string>{"state Wound", "state Released", "enabled"}));
}

TEST_F(LevelObjectTest, ATransitionWithTwoOutcomesPicksEither) {
  world.Frames(1);
  std::map<std::string, int> seen;
  for (int i = 0; i < 40; ++i) {
    Send(LevelEventType::LevelPaused);
    ++seen[Get("Coin")->CurrentStateName()];
  }
  // Odd pauses leave Flip and even ones return to it, which makes exactly 20 of 40. Heads and
  // Tails share the other 20, and the bounds accept any split from 4 and 16 to 16 and 4.
  EXPECT_EQ(seen["Flip"], 20);
  EXPECT_GT(seen["Heads"], 3);
  EXPECT_GT(seen["Tails"], 3);
}

TEST_F(LevelObjectTest, AnEmptyTargetStateRemovesTheObject) {
  world.Frames(1);
  LevelObject* bomb = Get("Bomb");
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelStarted);
  // The state is cleared at once, but the object lives until the next frame. After that bomb no
  // longer points at a live object, so the later checks go by name.
  EXPECT_TRUE(bomb->GetSceneObject().DestroyRequested());
  EXPECT_EQ(bomb->CurrentState(), nullptr);
  EXPECT_EQ(bomb->CurrentStateName(), "");
  world.Frames(1);
  EXPECT_EQ(world.Object("Bomb"), nullptr);
  EXPECT_EQ(EventsOf("Bomb").back(), "disabled");
}

TEST_F(LevelObjectTest, ATemplateReplacesTheObjectInItsPlaceOneFrameEndLater) {
  world.Frames(1);
  events.Clear();
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelStarted);
  engine::SceneObject* built = world.Object("BuiltHouse");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->GetTransform().Parent(), &world.Object("Yard")->GetTransform());
  // Site sits at the origin of Yard, which is at (1, 1); the offset (2, 0, 0) gives (3, 1).
  EXPECT_FLOAT_EQ(built->GetTransform().Position().x, 3);
  EXPECT_FLOAT_EQ(built->GetTransform().Position().y, 1);
  EXPECT_TRUE(EventsOf("BuiltHouse").empty());
  world.Frames(1);
  EXPECT_EQ(EventsOf("Site"), (std::vector<std::string>{"disabled"}));
  EXPECT_EQ(EventsOf("BuiltHouse"), (std::vector<std::string>{"state Built", "enabled"}));
  EXPECT_EQ(world.Object("Site"), nullptr);
  EXPECT_EQ(world.Level()->GetLevelObjectByTags({"house"})->CurrentStateName(), "Built");
}

TEST_F(LevelObjectTest, SettingTheCurrentNameAgainRestartsTheTransitionsWithoutAnnouncingAChange) {
  world.Frames(1);
  events.Clear();
  Send(LevelEventType::LevelPaused);
  // Throws away the one pause counted so far. The next pause is again the first of two, and only
  // the one after it opens the gate.
  Get("Gate")->SetCurrentStateName("Closed");
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Closed");
  EXPECT_TRUE(EventsOf("Gate").empty());
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Open");
}

TEST_F(LevelObjectTest, DisablingStopsTheTransitionsAndEnablingRestartsThemWithoutAStateChange) {
  world.Frames(1);
  events.Clear();
  Send(LevelEventType::LevelPaused);
  // Read after a pause that also moved Coin. Each of Coin's states waits on one pause trigger, so
  // its moves do not shift this total, and the difference below is Gate's alone.
  const size_t listening = Listeners(typeid(LevelEvent));
  world.Object("Gate")->SetActive(false);
  EXPECT_EQ(Listeners(typeid(LevelEvent)), listening - 1);
  Send(LevelEventType::LevelPaused);
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Closed");
  EXPECT_EQ(world.Level()->GetLevelObjectByTags({"gate"}), nullptr);
  world.Object("Gate")->SetActive(true);
  // Activation alone logs nothing; the enabled line comes with the next frame end, and without a
  // state line since the state was kept.
  EXPECT_EQ(EventsOf("Gate"), (std::vector<std::string>{"disabled"}));
  world.Frames(1);
  EXPECT_EQ(EventsOf("Gate"), (std::vector<std::string>{"disabled", "enabled"}));
  EXPECT_EQ(Listeners(typeid(LevelEvent)), listening);
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Closed");  // counting from zero again
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Open");
}

TEST_F(LevelObjectTest, DisablingBeforeTheEndOfTheFrameAnnouncesNoEnabling) {
  // No frame has run, so Gate has announced neither a state nor its enabling; switching it off is
  // announced all the same.
  world.Object("Gate")->SetActive(false);
  world.Frames(1);
  EXPECT_EQ(EventsOf("Gate"), (std::vector<std::string>{"disabled"}));
}

TEST_F(LevelObjectTest, ADestroyedObjectLeavesNothingListening) {
  world.Frames(1);
  // Closed has one transition, so Gate accounts for one listener of each of the three classes, and
  // each total must fall by one.
  const size_t handlers = Listeners(typeid(TriggerHandlerEvent));
  const size_t levelEvents = Listeners(typeid(LevelEvent));
  const size_t transitions = Listeners(typeid(Vantor::Game::LevelObject::TriggeredStateTransitionEvent));
  world.world.Destroy(world.Object("Gate"));
  world.Frames(1);
  EXPECT_EQ(Listeners(typeid(TriggerHandlerEvent)), handlers - 1);
  EXPECT_EQ(Listeners(typeid(LevelEvent)), levelEvents - 1);
  EXPECT_EQ(Listeners(typeid(Vantor::Game::LevelObject::TriggeredStateTransitionEvent)), transitions - 1);
  Send(LevelEventType::LevelPaused);
  Send(LevelEventType::LevelPaused);
}

TEST_F(LevelObjectTest, AStateTriggerOnExitCountsLeavingNotEntering) {
  world.Frames(1);
  LevelObject* door = Get("Door");
  door->SetCurrentStateName("Open");
  EXPECT_EQ(Get("Spotter")->CurrentStateName(), "Opened");  // tags (a, b) fit a door tagged (b, c, door)
  EXPECT_EQ(Get("Watcher")->CurrentStateName(), "Waiting");
  door->SetCurrentStateName("Closed");  // one exit of two
  EXPECT_EQ(Get("Watcher")->CurrentState()->StateTransitions()[0].TriggerHandler()->CurrentCount(), 1);
  // Entering Open again and switching the door off and on leave the count at one; the last change
  // to Closed makes it two and moves Watcher to Seen.
  door->SetCurrentStateName("Open");
  world.Object("Door")->SetActive(false);  // disabling in the state is not leaving it
  world.Object("Door")->SetActive(true);
  world.Frames(1);
  EXPECT_EQ(Get("Watcher")->CurrentStateName(), "Waiting");
  door->SetCurrentStateName("Closed");
  EXPECT_EQ(Get("Watcher")->CurrentStateName(), "Seen");
}

TEST_F(LevelObjectTest, AnUnknownStateNameIsReportedOnlyWithoutACurrentState) {
  world.Frames(1);
  engine::Log::ResetCounters();
  // While there is a current state, an unknown name is stored and returned, but the state and its
  // transitions stay: the two pauses below still lead from Closed to Open.
  Get("Gate")->SetCurrentStateName("Nowhere");
  EXPECT_EQ(Get("Gate")->CurrentState()->Name(), "Closed");
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Nowhere");
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  Send(LevelEventType::LevelPaused);
  Send(LevelEventType::LevelPaused);
  EXPECT_EQ(Get("Gate")->CurrentStateName(), "Open");
  // Completes started3, so Site turns into the BuiltHouse used below. Gate, now Open, has the same
  // trigger on a transition without outcomes, and that logs no error either.
  for (int i = 0; i < 3; ++i) Send(LevelEventType::LevelStarted);
  world.Frames(1);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  // A replacement whose authored state is missing has no state at all: that is reported.
  LevelObject* house = Get("BuiltHouse");
  world.world.Destroy(&house->GetSceneObject());
  world.Frames(1);
  auto* copy = engine::Instantiate("houses/Built");
  // The copy has not reached a frame end and has no current state yet, so the unknown name is
  // reported right in this call.
  copy->GetComponent<LevelObject>()->SetCurrentStateName("Nowhere");
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_EQ(engine::Log::LastError(), "Missing State: BuiltHouse");
}

// ---- the state a task leads to

class TaskFilter : public Vantor::Common::Triggers::ITriggerHandler, public Vantor::Game::TaskManagement::ITaskTriggerHandler {
 public:
  int NeededCount() const override { return 1; }
  bool IsComplete() const override { return false; }
  int CurrentCount() const override { return 0; }
  void Start() override {}
  void Stop() override {}
  bool ContainsTask(const Vantor::Game::TaskManagement::Task*) const override { return true; }
};

// An absent stateName asks about the object's current state. In expected, nullopt means no state
// can be named, while an empty string is a real answer: the object is removed.
struct AfterTaskCase {
  const char* object;
  std::optional<std::string> stateName;
  std::optional<std::string> expected;
};

class StateAfterTaskTest : public LevelObjectTest, public ::testing::WithParamInterface<AfterTaskCase> {};

TEST_P(StateAfterTaskTest, NamesTheStateATaskLeadsTo) {
  const AfterTaskCase& c = GetParam();
  world.Frames(1);
  EXPECT_EQ(Get(c.object)->GetStateNameAfterTask(c.stateName), c.expected);
}

// Gate's Closed waits for pauses, not for a task, and still yields Open: a lone transition is
// followed even though its trigger concerns no task. Open has two, and neither is picked.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateAfterTaskTest,
    ::testing::Values(AfterTaskCase{"Gate", std::nullopt, "Open"},               // one transition: its outcome
                      AfterTaskCase{"Gate", "Nowhere", std::nullopt},            // no such state
                      AfterTaskCase{"Gate", "Open", std::nullopt},               // two transitions, none for tasks
                      AfterTaskCase{"Site", std::nullopt, "Built"},              // through a template
                      AfterTaskCase{"Watcher", "Seen", std::nullopt},            // no transitions
                      AfterTaskCase{"Bomb", std::nullopt, ""}));                 // the object goes away

// Rock's transition has a trigger but no outcomes, so the answer is nullopt and not the empty
// string that stands for removal.
TEST(StateAfterTaskWithoutOutcomesTest, ATransitionWithoutOutcomesLeadsNowhere) {
  leveltest::LevelContent content;
  content.assets = kLevelObjectAssets;
  content.objects = R"([{"name": "Rock", "components": [{"type": "LevelObject", "currentStateName": "Still", "states": [
    {"name": "Still", "stateTransitions": [{"trigger": "paused"}]}]}]}])";
  leveltest::LevelTestWorld world{content};
  world.Frames(1);
  EXPECT_EQ(world.LevelObjectNamed("Rock")->GetStateNameAfterTask(), std::nullopt);
}

// ---- animation

TEST_F(LevelObjectTest, AStatesAnimationPlaysOnEveryLayerAndItsEndIsAnnounced) {
  world.Frames(1);
  auto* animator = world.Object("Dancer")->GetComponent<FakeAnimator>();
  EXPECT_EQ(animator->plays, (std::vector<std::string>{"open@0", "open@1"}));
  // Thirty frames in, only the state and enabled lines exist; the end shows up by frame 33. That
  // brackets the half second of open at about 60 frames a second.
  world.Frames(29);
  EXPECT_TRUE(EventsOf("Dancer").size() == 2);
  world.Frames(3);
  // "open" lasts 0.5 s: its end, counted by the owner's own trigger, leads to Resting.
  EXPECT_EQ(EventsOf("Dancer"), (std::vector<std::string>{"state Opening", "enabled", "animation", "state Resting"}));
  // Two states on two layers make four plays. Of the two only Resting asks for a random start,
  // hence the ~.
  EXPECT_EQ(animator->plays.size(), 4u);
  EXPECT_EQ(animator->plays[2], "idle@0~");
  // A looping animation announces no end.
  world.Frames(120);
  EXPECT_EQ(EventsOf("Dancer").size(), 4u);
}

TEST_F(LevelObjectTest, DisablingResetsTheAnimatorsAndEnablingPlaysTheStatesAnimationAgain) {
  world.Frames(1);
  auto* animator = world.Object("Dancer")->GetComponent<FakeAnimator>();
  world.Object("Dancer")->SetActive(false);
  // One rebind for the animator, not one per layer, and it comes with the switch-off itself,
  // before another frame.
  EXPECT_EQ(animator->rebinds, 1);
  world.Object("Dancer")->SetActive(true);
  world.Frames(1);
  EXPECT_EQ(animator->plays, (std::vector<std::string>{"open@0", "open@1", "open@0", "open@1"}));
}

}  // namespace

// The type string in Dancer's JSON is resolved through this name, so the two must match.
ENGINE_REGISTER_COMPONENT(FakeAnimator, "FakeAnimator")

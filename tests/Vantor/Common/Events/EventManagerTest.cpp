/*
 * Checks the event bus: DispatchEvent hands an event to the listeners registered for its exact
 * class, in the order they registered, before it returns. Receivers append an entry to the
 * fixture's log on each delivery, and a test compares the whole log, so a missing, extra or
 * misplaced call fails it. Some receivers also run an action from inside the delivery, which is
 * how nested events, changes to the listeners and exceptions are provoked. Others are engine
 * behaviours, whose registrations must end with their objects.
 */
#include "Vantor/Common/Events/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "engine/World.h"

namespace {

using Vantor::Common::Events::BaseEvent;
using Vantor::Common::Events::EventManager;
using Vantor::Game::Level::LevelEvent;
using Vantor::Game::Level::LevelEventType;
using Vantor::Game::Level::LevelMouseEvent;
using Vantor::Game::Level::LevelMouseEventType;

// A receiver that writes its name to a shared log and then does what the test asks of it.
struct Probe {
  std::string name;
  // Not owned: it points to the fixture's log, shared by the probes of a test so that their calls
  // appear in one sequence.
  std::vector<std::string>* log;
  // Optional; an empty function means that the probe only logs.
  std::function<void()> action;

  // The entry is the name and the subtype's number, such as "a:0" for LevelStarted or "a:1" for
  // LevelPaused. It is written before the action runs, so it precedes whatever a nested event logs
  // and remains when the action throws.
  void OnLevelEvent(const LevelEvent& event) {
    log->push_back(name + ":" + std::to_string(static_cast<int>(event.EventSubtype())));
    if (action) action();
  }
  // Has the same signature as OnLevelEvent, so that one receiver can hold two registrations which
  // differ in the method alone.
  void OnOtherLevelEvent(const LevelEvent&) { log->push_back(name + ":other"); }
  void OnMouseEvent(const LevelMouseEvent&) {
    log->push_back(name + ":mouse");
    if (action) action();
  }
  // Takes the base class, so it can be registered for BaseEvent<> itself or for a class derived
  // from it.
  void OnAnyEvent(const BaseEvent<>&) { log->push_back(name + ":any"); }
  void OnLevelEventConst(const LevelEvent&) const { log->push_back(name + ":const"); }
};

// A behaviour that listens while its object lives and writes to a log outside itself.
class ListeningBehaviour : public engine::Behaviour {
 public:
  // Has to be set before the first event arrives, as the listener uses it unchecked.
  std::vector<std::string>* log = nullptr;
  void OnLevelEvent(const LevelEvent&) { log->push_back("behaviour"); }
};

// Listens while enabled, as owners do: it registers when it becomes active and unregisters in its own
// teardown, building the listener afresh, after checking that the bus still exists.
class EnabledListener : public engine::Behaviour {
 public:
  // Assigned only after AddComponent has returned the behaviour, so the listener checks it for
  // null.
  std::vector<std::string>* log = nullptr;
  // The event class is not named: it follows from the method's parameter. The removal in
  // OnDisabled must give the same receiver and method, since that pair is what identifies the
  // listener.
  void OnEnabled() override { EventManager::Instance()->AddEventListener(this, &EnabledListener::OnLevelEvent); }
  void OnDisabled() override {
    if (EventManager* bus = EventManager::ExistingInstance()) {
      bus->RemoveEventListener(this, &EnabledListener::OnLevelEvent);
    }
  }
  void OnLevelEvent(const LevelEvent&) {
    if (log) log->push_back("enabled");
  }
};

class EventManagerTest : public ::testing::Test {
 protected:
  // A listener is registered by the probe's address, so a test stores the result in a local
  // variable first and registers that.
  Probe MakeProbe(const std::string& name) { return Probe{name, &log, nullptr}; }
  void Send(LevelEventType type = LevelEventType::LevelStarted) { bus.DispatchEvent(LevelEvent(type)); }

  // Must stay ahead of the bus: members are initialised in the order of declaration, and the bus
  // lives on a scene object.
  engine::World world;
  EventManager& bus = *EventManager::Instance();
  std::vector<std::string> log;
};

// LevelEvent is also a BaseEvent<>, yet the root listener gets nothing: delivery does not climb to
// base classes. The 1 in the log is LevelPaused.
TEST_F(EventManagerTest, DeliversByExactClassOnly) {
  Probe exact = MakeProbe("exact");
  Probe root = MakeProbe("root");
  Probe other = MakeProbe("other");
  bus.AddEventListener<LevelEvent>(&exact, &Probe::OnLevelEvent);
  bus.AddEventListener<BaseEvent<>>(&root, &Probe::OnAnyEvent);
  bus.AddEventListener<LevelMouseEvent>(&other, &Probe::OnMouseEvent);

  Send(LevelEventType::LevelPaused);

  EXPECT_EQ(log, (std::vector<std::string>{"exact:1"}));
}

// The class given at registration decides, not the parameter's type. OnAnyEvent could accept the
// mouse event too, but it is registered for LevelEvent and so is passed by. The second
// registration shows the class being deduced from a const method.
TEST_F(EventManagerTest, AMethodTakingABaseListensForTheClassItIsRegisteredFor) {
  Probe general = MakeProbe("general");
  Probe constant = MakeProbe("constant");
  bus.AddEventListener<LevelEvent>(&general, &Probe::OnAnyEvent);
  bus.AddEventListener(&constant, &Probe::OnLevelEventConst);

  Send();
  bus.DispatchEvent(LevelMouseEvent(LevelMouseEventType::MouseDown, nullptr));

  EXPECT_EQ(log, (std::vector<std::string>{"general:any", "constant:const"}));
}

TEST_F(EventManagerTest, ListenersRunInRegistrationOrder) {
  Probe a = MakeProbe("a"), b = MakeProbe("b"), c = MakeProbe("c");
  // Registered out of alphabetical order, so that the expected log cannot come from sorting by
  // name.
  for (Probe* p : {&b, &a, &c}) bus.AddEventListener<LevelEvent>(p, &Probe::OnLevelEvent);

  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"b:0", "a:0", "c:0"}));
}

// Delivery goes depth first: a's action sends the mouse event, both mouse listeners run, and only
// then does b get the level event.
TEST_F(EventManagerTest, AnEventSentFromAListenerIsDeliveredBeforeTheNextListener) {
  Probe a = MakeProbe("a"), b = MakeProbe("b"), m1 = MakeProbe("m1"), m2 = MakeProbe("m2");
  a.action = [&] { bus.DispatchEvent(LevelMouseEvent(LevelMouseEventType::MouseOver, nullptr)); };
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelMouseEvent>(&m1, &Probe::OnMouseEvent);
  bus.AddEventListener<LevelMouseEvent>(&m2, &Probe::OnMouseEvent);

  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "m1:mouse", "m2:mouse", "b:0"}));
}

// LevelStarted reaches a, which sends LevelComplete. That event goes to a and b as subtype 3
// before b receives the outer event as subtype 0, so b sees the later event first.
TEST_F(EventManagerTest, AnEventOfTheSameClassSentFromAListenerIsDeliveredAtOnce) {
  Probe a = MakeProbe("a"), b = MakeProbe("b");
  bool sent = false;
  a.action = [&] {
    // The exchange returns the old value: false on the first call, which goes on to send, and true
    // on the nested one, which returns. Without it, a would answer its own event endlessly.
    if (std::exchange(sent, true)) return;
    Send(LevelEventType::LevelComplete);
  };
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);

  Send(LevelEventType::LevelStarted);

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "a:3", "b:3", "b:0"}));
}

// The listeners of an event are settled when its delivery starts: late misses subtype 0, during
// which it was added, and gets subtype 1.
TEST_F(EventManagerTest, AListenerAddedDuringDeliveryWaitsForTheNextEvent) {
  Probe a = MakeProbe("a"), late = MakeProbe("late");
  a.action = [&] {
    bus.AddEventListener<LevelEvent>(&late, &Probe::OnLevelEvent);
    a.action = nullptr;
  };
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);

  Send(LevelEventType::LevelStarted);
  Send(LevelEventType::LevelPaused);

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "a:1", "late:1"}));
}

TEST_F(EventManagerTest, AListenerRemovedDuringDeliveryStillGetsThatEventOnly) {
  Probe a = MakeProbe("a"), b = MakeProbe("b");
  // Runs on both events. The second time b is no longer registered, and the removal does nothing.
  a.action = [&] { bus.RemoveEventListener<LevelEvent>(&b, &Probe::OnLevelEvent); };
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);

  Send(LevelEventType::LevelStarted);
  Send(LevelEventType::LevelPaused);

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0", "a:1"}));
}

// Three registrations differ from one another in receiver or method. Removing a with OnLevelEvent
// must leave both a with OnOtherLevelEvent and b with OnLevelEvent.
TEST_F(EventManagerTest, RemovalTakesTheSameReceiverAndMethodOnly) {
  Probe a = MakeProbe("a"), b = MakeProbe("b");
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnOtherLevelEvent);
  bus.AddEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);

  // Built afresh: nothing of the registration is kept by the caller.
  bus.RemoveEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"a:other", "b:0"}));
}

TEST_F(EventManagerTest, RemovingWhatWasNeverAddedDoesNothing) {
  Probe a = MakeProbe("a"), b = MakeProbe("b");
  bus.RemoveEventListener<LevelMouseEvent>(&a, &Probe::OnMouseEvent);  // class never registered
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.RemoveEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);  // listener never registered

  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"a:0"}));
}

TEST_F(EventManagerTest, AnEventWhoseListenersWereAllRemovedIsDroppedAndLaterEventsFlow) {
  Probe a = MakeProbe("a"), m = MakeProbe("m");
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.RemoveEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  Send();  // dropped: were it kept in the queue, no later event would be delivered

  bus.AddEventListener<LevelMouseEvent>(&m, &Probe::OnMouseEvent);
  bus.DispatchEvent(LevelMouseEvent(LevelMouseEventType::MouseUp, nullptr));
  // Registered again last: a LevelStarted event still waiting in the bus would have a chance to
  // show up in the log as "a:0".
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);

  EXPECT_EQ(log, (std::vector<std::string>{"m:mouse"}));
  EXPECT_EQ(bus.ListenerCount(typeid(LevelEvent)), 1u);
}

TEST_F(EventManagerTest, RegisteringTwiceDeliversTwiceAndEachRemovalTakesOneRegistration) {
  Probe a = MakeProbe("a");
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  Send(LevelEventType::LevelStarted);
  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "a:0"}));

  bus.RemoveEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  Send(LevelEventType::LevelPaused);
  bus.RemoveEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  // Nobody listens any more, so this event leaves no entry.
  Send(LevelEventType::LevelUnpaused);
  // One removal more than there were registrations; the count stays at zero.
  bus.RemoveEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "a:0", "a:1"}));
  EXPECT_EQ(bus.ListenerCount(typeid(LevelEvent)), 0u);
}

// Of the registrations a, b, a the last is taken away, which leaves a before b. Had the first been
// taken, the log would read b, a.
TEST_F(EventManagerTest, TheLatestOfTwoRegistrationsIsRemovedFirst) {
  Probe a = MakeProbe("a"), b = MakeProbe("b");
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);

  bus.RemoveEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0"}));
}

// The log shows a:0 but no b:0: the exception ends the delivery before b's turn. LevelFailed,
// subtype 4, then reaches both, so the failed event neither blocks the bus nor is delivered again.
TEST_F(EventManagerTest, AFailingListenerStopsTheEventAndTheErrorReachesTheSender) {
  Probe a = MakeProbe("a"), b = MakeProbe("b");
  bool fail = true;
  a.action = [&] {
    if (fail) throw std::runtime_error("listener failed");
  };
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);

  EXPECT_THROW(Send(LevelEventType::LevelStarted), std::runtime_error);
  fail = false;
  Send(LevelEventType::LevelFailed);

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "a:4", "b:4"}));
}

// The exception leaves the mouse event's delivery, then a's action, then the outer delivery, so b
// misses the first event. The second round runs in full, which shows that both levels were given
// up properly.
TEST_F(EventManagerTest, AFailureInsideANestedEventPassesUpThroughTheOuterOne) {
  Probe a = MakeProbe("a"), b = MakeProbe("b"), m = MakeProbe("m");
  bool fail = true;
  a.action = [&] { bus.DispatchEvent(LevelMouseEvent(LevelMouseEventType::MouseOut, nullptr)); };
  m.action = [&] {
    if (fail) throw std::runtime_error("nested listener failed");
  };
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);
  bus.AddEventListener<LevelMouseEvent>(&m, &Probe::OnMouseEvent);

  EXPECT_THROW(Send(), std::runtime_error);
  fail = false;
  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "m:mouse", "a:0", "m:mouse", "b:0"}));
}

// Of three events, two are logged: one before Destroy and one after it within the same frame. The
// step carries out the destruction, and the registration goes without the test calling
// RemoveEventListener.
TEST_F(EventManagerTest, ADestroyedReceiverIsNeverCalled) {
  engine::SceneObject* object = world.CreateObject("Listener");
  auto* listener = object->AddComponent<ListeningBehaviour>();
  listener->log = &log;
  bus.AddEventListener<LevelEvent>(listener, &ListeningBehaviour::OnLevelEvent);
  Send();
  world.Destroy(object);
  Send();  // destruction waits for the end of the frame: it still listens
  world.Step();

  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"behaviour", "behaviour"}));
  EXPECT_EQ(bus.ListenerCount(typeid(LevelEvent)), 0u);
}

TEST_F(EventManagerTest, ADestroyedReceiverDoesNotStopTheOthers) {
  Probe before = MakeProbe("before"), after = MakeProbe("after");
  bus.AddEventListener<LevelEvent>(&before, &Probe::OnLevelEvent);
  engine::SceneObject* object = world.CreateObject("Listener");
  auto* listener = object->AddComponent<ListeningBehaviour>();
  listener->log = &log;
  // Registered between the two probes, so its end leaves a gap that delivery must get past to
  // reach the last one.
  bus.AddEventListener<LevelEvent>(listener, &ListeningBehaviour::OnLevelEvent);
  bus.AddEventListener<LevelEvent>(&after, &Probe::OnLevelEvent);
  world.Destroy(object);
  world.Step();

  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"before:0", "after:0"}));
}

// Only the first and third events are logged. Deactivating the object runs OnDisabled, which
// unregisters, and activating it registers the listener again.
TEST_F(EventManagerTest, AnOwnerListensWhileItsObjectIsActive) {
  engine::SceneObject* object = world.CreateObject("Owner");
  object->AddComponent<EnabledListener>()->log = &log;
  Send();
  object->SetActive(false);
  Send();
  object->SetActive(true);
  Send();
  world.Shutdown();  // the owner leaves before the bus, which it finds still there

  EXPECT_EQ(log, (std::vector<std::string>{"enabled", "enabled"}));
}

TEST_F(EventManagerTest, TheBusAndItsListenersOutliveASceneSwitch) {
  Probe a = MakeProbe("a");
  bus.AddEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);

  // The fixture's reference to the bus was bound before this load, so it stays valid only if the
  // same instance is kept, as the next lines check.
  ASSERT_TRUE(world.LoadSceneNow("Other"));
  EXPECT_EQ(EventManager::Instance(), &bus);
  EXPECT_TRUE(bus.GetSceneObject().SurvivesSceneLoads());
  Send();

  EXPECT_EQ(log, (std::vector<std::string>{"a:0"}));
}

// Both forms of registration make one listener: the method as a template argument or as a value.
TEST_F(EventManagerTest, AMethodNamedAsATemplateArgumentIsTheSameListenerAsOneGivenAtRunTime) {
  Probe a = MakeProbe("a"), b = MakeProbe("b"), c = MakeProbe("c");
  // A const receiver can only be registered with a const method.
  const Probe constant = MakeProbe("k");
  bus.AddEventListener<LevelEvent, &Probe::OnLevelEvent>(&a);
  bus.AddEventListener<LevelEvent>(&b, &Probe::OnLevelEvent);
  bus.AddEventListener<&Probe::OnLevelEvent>(&c);
  bus.AddEventListener<&Probe::OnLevelEventConst>(&constant);
  bus.AddEventListener<LevelEvent, &Probe::OnAnyEvent>(&a);
  Send();
  // The removals cross the two forms: a was added with the method as a template argument and is
  // removed by value, b the other way round. What remains for LevelPaused is c and a's second
  // registration with OnAnyEvent, hence "c:1" and "a:any".
  bus.RemoveEventListener<LevelEvent>(&a, &Probe::OnLevelEvent);
  bus.RemoveEventListener<LevelEvent, &Probe::OnLevelEvent>(&b);
  bus.RemoveEventListener<&Probe::OnLevelEventConst>(&constant);
  Send(LevelEventType::LevelPaused);

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0", "c:0", "k:const", "a:any", "c:1", "a:any"}));
}

// A listener of one subtype keeps its place among the others and is passed by for other subtypes,
// nested deliveries and an engine object's end included.
TEST_F(EventManagerTest, AListenerOfOneSubtypeIsCalledForThatSubtypeOnlyInItsPlace) {
  // LevelStarted gives a:0; a then sends LevelPaused, which yields a:1, paused:1 and c:1 before
  // c:0 closes the outer event. LevelComplete skips the paused probe and ends with the behaviour.
  // The next LevelPaused calls a, paused and c in that order, so the filtered listener keeps its
  // place in the middle.
  Probe a = MakeProbe("a"), paused = MakeProbe("paused"), c = MakeProbe("c");
  bool sent = false;
  a.action = [&] {
    if (!std::exchange(sent, true)) Send(LevelEventType::LevelPaused);
  };
  bus.AddEventListener<&Probe::OnLevelEvent>(&a);
  bus.AddEventListener<&Probe::OnLevelEvent>(&paused, LevelEventType::LevelPaused);
  bus.AddEventListener<LevelEvent, &Probe::OnLevelEvent>(&c);
  engine::SceneObject* object = world.CreateObject("Listener");
  auto* listener = object->AddComponent<ListeningBehaviour>();
  listener->log = &log;
  bus.AddEventListener<LevelEvent, &ListeningBehaviour::OnLevelEvent>(listener, LevelEventType::LevelComplete);

  Send(LevelEventType::LevelStarted);
  Send(LevelEventType::LevelComplete);
  Send(LevelEventType::LevelPaused);
  // No subtype is given here: receiver and method are enough to find a listener registered for a
  // single subtype.
  bus.RemoveEventListener<LevelEvent>(&paused, &Probe::OnLevelEvent);
  world.Destroy(object);
  world.Step();
  Send(LevelEventType::LevelPaused);
  Send(LevelEventType::LevelComplete);

  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "a:1", "paused:1", "c:1", "c:0", "a:3", "c:3", "behaviour", "a:1",
                                           "paused:1", "c:1", "a:1", "c:1", "a:3", "c:3"}));
  // Just a and c are left: the paused probe was removed by the test, and the behaviour went with
  // its object.
  EXPECT_EQ(bus.ListenerCount(typeid(LevelEvent)), 2u);
}

}  // namespace

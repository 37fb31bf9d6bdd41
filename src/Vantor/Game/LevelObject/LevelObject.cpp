/*
 * Runs an object as a small state machine over its list of states, driven by events from the event
 * manager. Enabling waits for the end of the frame, starts listening, then refreshes: the refresh
 * looks up the state by name, activates its transitions, starts its animation and announces
 * changes. A transition event for the current state is carried out at once, or held until a
 * running refresh ends, and leads to another state, a replacement object or removal. The current
 * state is a pointer into the state list, so that list must not be reallocated while one is set.
 * The first functions check authored state names when content is read.
 */
#include "Vantor/Game/LevelObject/LevelObject.h"

#include <algorithm>
#include <utility>
#include <unordered_set>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/AnimatorControls.h"
#include "Vantor/Game/TaskManagement/ITaskTriggerHandler.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Vantor::Game::LevelObject {

using Common::Events::EventManager;

namespace {
// The state names of the LevelObject at the root of a template (following templates that copy other
// templates), or nothing when its root has no LevelObject.
std::optional<std::vector<std::string>> TemplateStateNames(const engine::Template& source) {
  // Remembers visited templates so that a cycle ends the walk: if A copies B and B copies A, the
  // second insert of A fails and the loop stops.
  std::unordered_set<const engine::Template*> seen;
  const engine::Template* current = &source;
  while (current && seen.insert(current).second) {
    const nlohmann::json& root = current->Root();
    if (root.contains("components") && root["components"].is_array()) {
      for (const auto& component : root["components"]) {
        if (!component.is_object() || component.value("type", "") != "LevelObject") continue;
        // The nearest template with a LevelObject decides alone; names from templates further down
        // the chain are not merged in. A LevelObject without states gives an empty list, which
        // callers must tell apart from nothing at all.
        std::vector<std::string> names;
        if (component.contains("states") && component["states"].is_array()) {
          for (const auto& state : component["states"]) {
            if (state.is_object() && state.contains("name") && state["name"].is_string()) {
              names.push_back(state["name"].get<std::string>());
            }
          }
        }
        return names;
      }
    }
    if (!root.contains("template") || !root["template"].is_string()) break;
    // A name the database cannot find gives null here, which ends the loop like a root without a
    // LevelObject.
    current = current->Database().FindTemplate(root["template"].get<std::string>());
  }
  return std::nullopt;
}

// Quotes and joins names for error messages: Closed and Broken become "Closed", "Broken", and an
// empty list becomes none.
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return list.empty() ? "none" : list;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Reports state names that lead nowhere while content is being read, instead of when a transition
// fires. An object without any states is not checked for its current name, but outcomes are
// checked against either this object's names or those of the target template.
void CheckStateNames(const LevelObject& object, const engine::ReadContext& where) {
  std::vector<std::string> own;
  for (const auto& state : object.States()) own.push_back(state.Name());
  if (!own.empty() && !Has(own, object.CurrentStateName())) {
    where.At("currentStateName").Error("no state \"" + object.CurrentStateName() + "\" on this level object (states: " +
                                       NameList(own) + ")");
  }
  for (size_t s = 0; s < object.States().size(); ++s) {
    const auto& transitions = object.States()[s].StateTransitions();
    for (size_t t = 0; t < transitions.size(); ++t) {
      const auto& outcomes = transitions[t].States();
      for (size_t o = 0; o < outcomes.size(); ++o) {
        const StateTransitionDescription& outcome = outcomes[o];
        if (outcome.TargetStateName().empty()) continue;  // the object goes away
        // Rebuilds the authored path of the outcome so the error points at the right entry: s = 1,
        // t = 0, o = 2 is the third outcome of the first transition of the second state.
        const engine::ReadContext at =
            where.At("states").At(s).At("stateTransitions").At(t).At("states").At(o);
        if (!outcome.TargetLevelObject()) {
          if (!Has(own, outcome.TargetStateName())) {
            at.At("targetStateName").Error("no state \"" + outcome.TargetStateName() +
                                           "\" on this level object (states: " + NameList(own) + ")");
          }
          continue;
        }
        auto names = TemplateStateNames(*outcome.TargetLevelObject());
        if (!names) {
          at.At("targetLevelObject").Error("the template \"" + outcome.TargetLevelObject()->Id() + "\" has no LevelObject");
        } else if (!Has(*names, outcome.TargetStateName())) {
          at.At("targetStateName").Error("no state \"" + outcome.TargetStateName() + "\" on the template \"" +
                                         outcome.TargetLevelObject()->Id() + "\" (states: " + NameList(*names) + ")");
        }
      }
    }
  }
}
}  // namespace

void LevelObject::Describe(engine::TypeDescription<LevelObject>& d) {
  d.Optional("tagCollection", &LevelObject::_tagCollection);
  d.Optional("currentStateName", &LevelObject::_currentStateName);
  d.Optional("states", &LevelObject::_states);
  d.Check(CheckStateNames);
}

// The current state points into the old list, so it is stopped and forgotten before the list is
// replaced. Before creation no handlers are made here, because OnCreated makes them for whatever
// list it finds.
void LevelObject::SetStates(std::vector<LevelObjectState> states) {
  if (_currentState) _currentState->SetActive(false);
  _currentState = nullptr;
  _states = std::move(states);
  if (_created) SetupTriggerHandlers();
}

void LevelObject::SetupTriggerHandlers() {
  for (auto& state : _states) {
    for (auto& transition : state.StateTransitions()) {
      try {
        // The try block surrounds a single transition, so one that throws does not keep the later
        // ones from getting their handlers.
        transition.SetupTriggerHandler(this);
      } catch (const std::exception& error) {
        // The transition stays without a handler: it never fires.
        engine::Log::Error(GetSceneObject().Name() + ": " + error.what());
      }
    }
  }
}

void LevelObject::OnCreated() {
  _created = true;
  // Collected once for the object's lifetime, which is why later uses ask each animator whether it
  // is still alive.
  _animators = AnimatorControls::Collect(GetSceneObject());
  SetupTriggerHandlers();
}

void LevelObject::OnEnabled() { _delayedEnableCoroutine = StartRoutine(DelayedEnable()); }

engine::Routine LevelObject::DelayedEnable() {
  co_await engine::EndOfFrame();
  // Guards against a second registration; Unlisten relies on the same flag to remove the listener
  // exactly once.
  if (!_listening) {
    EventManager::Instance()->AddEventListener<TriggeredStateTransitionEvent, &LevelObject::OnTriggeredStateTransitionEvent>(this);
    _listening = true;
  }
  // On the first enabling there is no current state yet, so this also sends StateChanged. On a
  // later enabling the state was kept and its name still matches, so its transitions restart and
  // only Enabled follows.
  RefreshState();
  DispatchLevelObjectEvent(LevelObjectEventType::Enabled);
}

void LevelObject::OnDisabled() {
  for (auto& animator : _animators) {
    if (animator->IsAlive()) animator->Rebind();
  }
  // The animators are back in their default pose: the next refresh plays the state's animation again.
  StopRoutine(_animationEndCoroutine);
  _animatorStateName.clear();
  // An object disabled before the end of its first frame must not go on to listen and take its
  // state while disabled.
  StopRoutine(_delayedEnableCoroutine);
  _pendingTransition = nullptr;
  Unlisten();
  if (_currentState) _currentState->SetActive(false);
  // Asks for an existing manager first, because dispatching goes through Instance().
  if (EventManager::ExistingInstance()) DispatchLevelObjectEvent(LevelObjectEventType::Disabled);
}

void LevelObject::OnDestroyed() {
  // Disabling came first and stopped everything; this covers states changed since.
  for (auto& state : _states) state.SetActive(false);
  Unlisten();
}

void LevelObject::Unlisten() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TriggeredStateTransitionEvent, &LevelObject::OnTriggeredStateTransitionEvent>(this);
  }
}

void LevelObject::SetCurrentStateName(const std::string& stateName) {
  _currentStateName = stateName;
  RefreshState();
}

// Runs one refresh and then the transition that fired during it, if any. The counter handles
// nesting: when a callback sets another state name, the depth goes from 1 to 2 and back to 1, and
// only the outermost call, back at 0, performs the held transition.
void LevelObject::RefreshState() {
  ++_refreshing;
  RefreshStateSteps();
  --_refreshing;
  if (_refreshing == 0 && _pendingTransition) {
    // Emptied before it is performed, since PerformTransition may refresh again and hold a new
    // transition of its own.
    TriggeredStateTransition* pending = std::exchange(_pendingTransition, nullptr);
    // Listeners and callbacks may have moved the object to another state since the transition was
    // held; one that no longer belongs to the current state is dropped.
    if (_currentState && _currentState->HasTransition(pending)) {
      if (const StateTransitionDescription* outcome = pending->TransitionDescription()) PerformTransition(*outcome);
    }
  }
}

void LevelObject::RefreshStateSteps() {
  // Must be worked out before the current state is replaced below, or the names would always match
  // after a successful lookup.
  const bool changed = !_currentState || _currentState->Name() != _currentStateName;
  auto found = std::find_if(_states.begin(), _states.end(),
                            [this](const LevelObjectState& state) { return state.Name() == _currentStateName; });
  if (found != _states.end() && &*found != _currentState) {
    // The transitions of a state that is left stop at once; their completions would be ignored.
    if (_currentState) _currentState->SetActive(false);
    // A name that matches no state leaves the previous state in place; the error below is only for
    // an object that has none at all.
    _currentState = &*found;
  }
  if (!_currentState) {
    engine::Log::Error("Missing State: " + GetSceneObject().Name());
    return;
  }
  _currentState->SetActive(true);
  PlayStateAnimation();
  if (changed) DispatchLevelObjectEvent(LevelObjectEventType::StateChanged);
  // Iterates over a copy, so a callback may add or remove entries in onRefreshState without
  // breaking the loop.
  for (const auto& callback : std::vector<std::function<void()>>(onRefreshState)) {
    if (callback) callback();
  }
}

IAnimatorControl* LevelObject::FirstAnimator() const {
  if (_animators.empty() || !_animators.front()->IsAlive()) return nullptr;
  return _animators.front().get();
}

void LevelObject::PlayStateAnimation() {
  // Two states that share an animation name do not restart it: going from one to the other leaves
  // the animation and its end watcher running.
  if (_animators.empty() || !_currentState || _currentState->AnimatorStateName() == _animatorStateName) return;
  _animatorStateName = _currentState->AnimatorStateName();
  StopRoutine(_animationEndCoroutine);
  IAnimatorControl* first = FirstAnimator();
  // The first animator decides for all of them. The name is already stored at this point, so a
  // missing animation is not looked for again until the name changes or is cleared.
  if (!first || !first->HasState(_animatorStateName, 0)) return;
  for (auto& animator : _animators) {
    if (!animator->IsAlive()) continue;
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
      // Drawn separately for each layer of each animator, so with randomizing on they do not share
      // one start time.
      const float start = _currentState->RandomizeAnimatorStartTime() ? engine::Random::Value() : 0.0f;
      animator->Play(_animatorStateName, layer, start);
    }
  }
  _animationEndCoroutine = StartRoutine(WatchAnimationEnd());
}

// Waits until the first animator has really entered the state on layer 0, then for the length of
// that animation, and announces its end. It gives up if the animator dies or the object's state
// names another animation while waiting; looping or zero-length animations never announce an end.
engine::Routine LevelObject::WatchAnimationEnd() {
  const std::string watched = _animatorStateName;
  while (true) {
    co_await engine::EndOfFrame();
    IAnimatorControl* first = FirstAnimator();
    if (!first || !_currentState || _currentState->AnimatorStateName() != watched) co_return;
    if (first->IsInState(watched, 0)) break;
  }
  IAnimatorControl* first = FirstAnimator();
  const float length = first->CurrentStateLength(0);
  if (length <= 0.0f || first->CurrentStateLoops(0)) co_return;
  co_await engine::Seconds(length);
  DispatchLevelObjectEvent(LevelObjectEventType::AnimationEnd);
}

// Each event reaches every listening object, so the target is matched against this object's
// current state first. During a refresh only the first matching transition is held and later ones
// are ignored, which keeps the state from changing halfway through the refresh steps.
void LevelObject::OnTriggeredStateTransitionEvent(const TriggeredStateTransitionEvent& event) {
  if (!_currentState || !_currentState->HasTransition(event.Target())) return;
  if (_refreshing > 0) {
    if (!_pendingTransition) _pendingTransition = event.Target();
    return;
  }
  const StateTransitionDescription* outcome = event.Target()->TransitionDescription();
  if (outcome) PerformTransition(*outcome);
}

void LevelObject::PerformTransition(const StateTransitionDescription& chosen) {
  // The outcome belongs to a state of this object, which the steps below may leave.
  const StateTransitionDescription outcome = chosen;
  engine::SceneObject& self = GetSceneObject();
  if (outcome.TargetStateName().empty()) {
    ClearState();
    self.GetWorld().Destroy(&self);
    return;
  }
  engine::Transform& transform = self.GetTransform();
  // Applied before the choice between a new state and a replacement, so it counts for both: from
  // (2, 0, 0) with offset (0, 1, 0), a replacement is made at (2, 1, 0). Removal has already
  // returned above.
  transform.SetPosition(transform.Position() + outcome.TransformOffset());
  if (!outcome.TargetLevelObject()) {
    SetCurrentStateName(outcome.TargetStateName());
    return;
  }
  engine::Transform* parent = transform.Parent();
  engine::SceneObject* copy =
      engine::Instantiate(*outcome.TargetLevelObject(), parent ? &parent->GetSceneObject() : nullptr, transform.Position());
  if (auto* replacement = copy ? copy->GetComponent<LevelObject>() : nullptr) {
    // Its own enabling, at the end of the frame, takes this state.
    replacement->_currentStateName = outcome.TargetStateName();
  } else {
    engine::Log::Error(self.Name() + ": the template \"" + outcome.TargetLevelObject()->Id() + "\" made no LevelObject");
  }
  // Reached even when the template gave no LevelObject, so this object goes away in either case.
  ClearState();
  self.GetWorld().Destroy(&self);
}

// Stops the transitions and leaves no current state, so events arriving before the object is gone
// match nothing.
void LevelObject::ClearState() {
  _pendingTransition = nullptr;
  if (_currentState) _currentState->SetActive(false);
  _currentStateName.clear();
  _currentState = nullptr;
  _animatorStateName.clear();
}

std::optional<std::string> LevelObject::GetStateNameAfterTask(const std::optional<std::string>& stateNameWithTask,
                                                              const TaskManagement::Task* task) const {
  const LevelObjectState* state = _currentState;
  if (stateNameWithTask) {
    auto found = std::find_if(_states.begin(), _states.end(),
                              [&](const LevelObjectState& s) { return s.Name() == *stateNameWithTask; });
    state = found == _states.end() ? nullptr : &*found;
  }
  if (!state) return std::nullopt;
  // An empty name in the result means the object would disappear, while no result means the
  // transition has no outcome.
  const auto targetOf = [](const TriggeredStateTransition& transition) -> std::optional<std::string> {
    const StateTransitionDescription* outcome = transition.TransitionDescription();
    if (!outcome) return std::nullopt;
    return outcome->TargetStateName();
  };
  const auto& transitions = state->StateTransitions();
  // A single transition is the answer whatever task was asked for, even if its trigger is not
  // about tasks.
  if (transitions.size() == 1) return targetOf(transitions.front());
  if (!task) task = state->Tasks().empty() ? nullptr : state->Tasks().front();
  for (const auto& transition : transitions) {
    // With several transitions, the first whose handler contains the task wins. Those with another
    // kind of handler, or none because its setup failed, fail the cast and are skipped.
    const auto* taskHandler = dynamic_cast<const TaskManagement::ITaskTriggerHandler*>(transition.TriggerHandler());
    if (taskHandler && taskHandler->ContainsTask(task)) return targetOf(transition);
  }
  return std::nullopt;
}

void LevelObject::DispatchLevelObjectEvent(LevelObjectEventType eventType) {
  EventManager::Instance()->DispatchEvent(LevelObjectEvent(eventType, this));
}

}  // namespace Vantor::Game::LevelObject

// This type name is the one TemplateStateNames compares against in template data, so the two must
// change together.
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::LevelObject, "LevelObject")

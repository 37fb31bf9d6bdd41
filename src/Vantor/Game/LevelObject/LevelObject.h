#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Game/Level/IOnLevelMouseHandler.h"
#include "Vantor/Game/LevelObject/IAnimatorControl.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectState.h"
#include "Vantor/Game/LevelObject/TriggeredStateTransitionEvent.h"
#include "Vantor/Utils/Tags/TagCollection.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Vantor::Game::LevelObject {

// An interactive thing on a level (a building, an obstacle, a resource source, a unit): tags and a
// list of named states of which exactly one is current. When a transition of the current state
// fires, the object goes to another state, is replaced by a copy of a template, or disappears.
// Components on the same object switch their behaviour when the state changes (StateChanged).
//
// Enabling waits for the end of the frame, so that every object made in the same frame exists (with
// its handlers) before any of them takes its state and announces itself: StateChanged (on the first
// enabling), then Enabled. Disabling stops the state's transitions and their listeners and announces
// Disabled; enabling again restarts them from zero. A destroyed object leaves nothing listening.
class LevelObject : public engine::Behaviour, public Level::IOnLevelMouseHandler {
 public:
  // Authored fields: tagCollection, currentStateName (the initial state), states.
  static void Describe(engine::TypeDescription<LevelObject>& d);

  // Called at the end of every refresh of the state.
  std::vector<std::function<void()>> onRefreshState;

  std::int32_t GetMouseHandlerPriority() const override { return 1; }

  const Utils::Tags::TagCollection& TagCollection() const { return _tagCollection; }
  void SetTagCollection(Utils::Tags::TagCollection tags) { _tagCollection = std::move(tags); }
  const std::string& CurrentStateName() const { return _currentStateName; }
  // Stores the name and refreshes the state at once.
  void SetCurrentStateName(const std::string& stateName);
  LevelObjectState* CurrentState() const { return _currentState; }
  const std::vector<LevelObjectState>& States() const { return _states; }
  // Replaces the states; meant for objects built in code before their creation hook runs.
  void SetStates(std::vector<LevelObjectState> states);

  // The state the object would go to when `task` completes in the state named `stateNameWithTask`
  // (default: the current state; default task: that state's first). None when there is no such
  // state or transition, or when the transition has no outcomes.
  std::optional<std::string> GetStateNameAfterTask(const std::optional<std::string>& stateNameWithTask = std::nullopt,
                                                   const TaskManagement::Task* task = nullptr) const;

  // The animation state last started.
  const std::string& AnimatorStateName() const { return _animatorStateName; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  engine::Routine DelayedEnable();
  engine::Routine WatchAnimationEnd();
  void RefreshState();
  void PlayStateAnimation();
  void SetupTriggerHandlers();
  void OnTriggeredStateTransitionEvent(const TriggeredStateTransitionEvent& event);
  void PerformTransition(const StateTransitionDescription& outcome);
  void ClearState();
  void Unlisten();
  void DispatchLevelObjectEvent(LevelObjectEventType eventType);
  IAnimatorControl* FirstAnimator() const;

  Utils::Tags::TagCollection _tagCollection;
  std::string _currentStateName;
  std::vector<LevelObjectState> _states;
  std::string _animatorStateName;
  engine::RoutineHandle _delayedEnableCoroutine;
  engine::RoutineHandle _animationEndCoroutine;
  std::vector<std::shared_ptr<IAnimatorControl>> _animators;
  LevelObjectState* _currentState = nullptr;
  bool _listening = false;
  bool _created = false;
};

}  // namespace Vantor::Game::LevelObject

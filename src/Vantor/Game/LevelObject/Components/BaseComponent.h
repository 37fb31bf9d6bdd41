#pragma once

#include <string>
#include <vector>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/IBaseComponent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject::Components {

// The base of every level-object component kind. It holds the kind's authored component states
// and follows its level object: on each StateChanged it takes the first component state that lists
// the object's new state name, or goes inactive when none does.
//
// Taking a state runs the kind's ActivateCurrentState at once and its OnActivationComplete at the
// end of that frame, after every level object enabled in the frame has announced its state. Level
// objects announce themselves during the end-of-frame pass; a state taken there gets its second
// step at the end of the next frame, so the step always follows every announcement of its frame.
// The step is skipped when the component is no longer active by then; while it stays active, each
// state taken in the frame gets its own step.
//
// A kind overriding OnCreated, OnEnabled or OnDisabled calls these first.
template <class TComponentState, class TComponentStateType>
class BaseComponent : public engine::Behaviour, public IBaseComponent {
 public:
  using ComponentState = TComponentState;
  using ComponentStateType = TComponentStateType;

  // Authored fields: componentStates.
  static void Describe(engine::TypeDescription<BaseComponent>& d) {
    d.Optional("componentStates", &BaseComponent::_componentStates);
  }

  Vantor::Game::LevelObject::LevelObject* LevelObject() const override { return _levelObject.Get(); }
  bool Active() const override { return _active; }

  void OnCreated() override { _levelObject = GetSceneObject().template GetComponent<Vantor::Game::LevelObject::LevelObject>(); }
  void OnEnabled() override {
    // Only state changes concern a component: other level-object events pass it by.
    ::Vantor::Common::Events::EventManager::Instance()->AddEventListener<&BaseComponent::OnLevelObjectEvent>(
        this, LevelObjectEventType::StateChanged);
  }
  void OnDisabled() override {
    if (_active) Deactivate();
    if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance()) {
      bus->RemoveEventListener<LevelObjectEvent, &BaseComponent::OnLevelObjectEvent>(this);
    }
  }

  // For components built in code before their creation hook runs.
  void SetComponentStates(std::vector<TComponentState> states) { _componentStates = std::move(states); }

 protected:
  // The kind starts its behaviour for CurrentState().
  virtual void ActivateCurrentState() = 0;
  // The kind's second step, at the end of the frame in which a state was taken.
  virtual void OnActivationComplete() = 0;
  // The kind stops the behaviour of CurrentState() (still the old state when it runs).
  virtual void DeactivateCurrentState() = 0;

  TComponentState* CurrentState() const { return _currentState; }
  const std::vector<TComponentState>& ComponentStates() const { return _componentStates; }

  // The first component state that lists the name, or none; changes nothing.
  const TComponentState* GetInnerStateForLevelObjectState(const std::string& levelObjectStateName) const {
    for (const auto& state : _componentStates) {
      if (state.IsLevelObjectStateAffected(levelObjectStateName)) return &state;
    }
    return nullptr;
  }

  void CheckState(const std::string& levelObjectStateName) {
    TComponentState* chosen = nullptr;
    for (auto& state : _componentStates) {
      if (state.IsLevelObjectStateAffected(levelObjectStateName)) {
        chosen = &state;
        break;
      }
    }
    if (chosen) {
      if (chosen == _currentState) return;
      if (_currentState) {
        // Switching: the kind stops the old behaviour; the component stays active throughout.
        DeactivateCurrentState();
      } else {
        _active = true;
      }
      Activate(chosen);
      return;
    }
    if (_active) Deactivate();
  }

 private:
  void OnLevelObjectEvent(const LevelObjectEvent& event) {
    Vantor::Game::LevelObject::LevelObject* target = event.Target();
    if (!target) return;
    if (target != _levelObject.Get() || event.EventSubtype() != LevelObjectEventType::StateChanged) return;
    CheckState(target->CurrentStateName());
  }

  void Activate(TComponentState* newState) {
    _currentState = newState;
    ActivateCurrentState();
    StartRoutine(DelayedActivation());
  }

  void Deactivate() {
    DeactivateCurrentState();
    _active = false;
    _currentState = nullptr;
  }

  engine::Routine DelayedActivation() {
    co_await engine::EndOfFrame();
    if (_active) OnActivationComplete();
  }

  std::vector<TComponentState> _componentStates;
  bool _active = false;
  TComponentState* _currentState = nullptr;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> _levelObject;
};

}  // namespace Vantor::Game::LevelObject::Components

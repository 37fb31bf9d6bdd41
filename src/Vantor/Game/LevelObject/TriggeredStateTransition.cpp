/*
 * Turns the completion of one trigger into an event on the shared event manager.
 * SetupTriggerHandler must run first, since it creates the handler that SetActive starts and
 * stops. While active, the transition hears handler events from the manager, picks out those of
 * its own handler and announces completion with itself as the event's subject. It neither performs
 * an outcome nor deactivates itself; callers draw the outcome through TransitionDescription and
 * call SetActive(false).
 */
#include "Vantor/Game/LevelObject/TriggeredStateTransition.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/ITriggerWithLevelObject.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/TriggeredStateTransitionEvent.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject {

using Common::Events::EventManager;
using Common::Triggers::TriggerHandlerEvent;

TriggeredStateTransition::~TriggeredStateTransition() { Unlisten(); }

TriggeredStateTransition::TriggeredStateTransition(TriggeredStateTransition&& other) noexcept
    : _triggers(std::move(other._triggers)), _trigger(other._trigger), _states(std::move(other._states)) {}

TriggeredStateTransition& TriggeredStateTransition::operator=(TriggeredStateTransition&& other) noexcept {
  if (this != &other) {
    // The listener is registered under this object's address, so it is removed before the handler
    // it serves is dropped.
    Unlisten();
    _triggerHandler.reset();
    _triggers = std::move(other._triggers);
    _trigger = other._trigger;
    _states = std::move(other._states);
  }
  return *this;
}

void TriggeredStateTransition::Describe(engine::TypeDescription<TriggeredStateTransition>& d) {
  d.Optional("triggers", &TriggeredStateTransition::_triggers);
  d.Field("trigger", &TriggeredStateTransition::_trigger);
  d.Optional("states", &TriggeredStateTransition::_states);
  d.Check([](const TriggeredStateTransition& transition, const engine::ReadContext& where) {
    if (!transition._trigger) where.At("trigger").Error("a state transition needs a trigger");
  });
}

const StateTransitionDescription* TriggeredStateTransition::TransitionDescription() const {
  if (_states.empty()) return nullptr;
  // The result indexes the vector directly, so this relies on Range excluding its upper bound:
  // three states must give 0, 1 or 2.
  return &_states[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_states.size())))];
}

void TriggeredStateTransition::SetupTriggerHandler(LevelObject* owner) {
  // Stops the old handler while it still exists; the new one stays idle until SetActive(true).
  SetActive(false);
  _triggerHandler.reset();
  if (!_trigger) return;
  const auto* withObject = dynamic_cast<const ITriggerWithLevelObject*>(_trigger);
  if (withObject && withObject->TargetType() == TriggerWithLevelObjectType::TriggerOwner) {
    _triggerHandler = withObject->GetHandler(owner);
  } else {
    _triggerHandler = _trigger->GetHandler();
  }
}

void TriggeredStateTransition::SetActive(bool active) {
  if (!active) {
    if (_triggerHandler) _triggerHandler->Stop();
    Unlisten();
    return;
  }
  if (_states.empty() || !_triggerHandler) return;
  // Repeated activation restarts the handler but must not register a second listener.
  if (!_listening) {
    EventManager::Instance()->AddEventListener<TriggerHandlerEvent, &TriggeredStateTransition::OnTriggerHandlerEvent>(this);
    _listening = true;
  }
  _triggerHandler->Start();
}

void TriggeredStateTransition::OnTriggerHandlerEvent(const TriggerHandlerEvent& event) {
  // Events from other transitions' handlers arrive here too, so the target is compared by
  // identity, and progress short of completion is ignored.
  if (!_triggerHandler || event.Target() != _triggerHandler.get() || !_triggerHandler->IsComplete()) return;
  EventManager::Instance()->DispatchEvent(
      TriggeredStateTransitionEvent(TriggeredStateTransitionEventType::TriggersComplete, this));
}

void TriggeredStateTransition::Unlisten() {
  if (!_listening) return;
  _listening = false;
  // With no manager left there is nothing to unregister from, which lets the destructor run at
  // that point.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TriggerHandlerEvent, &TriggeredStateTransition::OnTriggerHandlerEvent>(this);
  }
}

}  // namespace Vantor::Game::LevelObject

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::TriggeredStateTransition, "TriggeredStateTransition")

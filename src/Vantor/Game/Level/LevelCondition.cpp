/*
 * Turns the events of one trigger handler into condition events. StartListen makes the handler and
 * registers on the shared bus; events then pass through OnTriggerEvent to CheckComplete, which
 * compares the counts and announces only changes of the completion mark. StopListen undoes both
 * steps.
 */
#include "Vantor/Game/Level/LevelCondition.h"

#include "Vantor/Common/Events/EventManager.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Level {

using Common::Events::EventManager;
using Common::Triggers::TriggerHandlerEvent;
using Common::Triggers::TriggerHandlerEventType;

// The bus was given this object's address, so the registration must not outlive it.
LevelCondition::~LevelCondition() { Unlisten(); }

LevelCondition::LevelCondition(LevelCondition&& other) noexcept : _trigger(other._trigger) {}

LevelCondition& LevelCondition::operator=(LevelCondition&& other) noexcept {
  if (this != &other) {
    Unlisten();
    _triggerHandler.reset();
    _isComplete = false;
    _trigger = other._trigger;
  }
  return *this;
}

void LevelCondition::Describe(engine::TypeDescription<LevelCondition>& d) { d.Optional("trigger", &LevelCondition::_trigger); }

int LevelCondition::NeededCount() const { return _triggerHandler ? _triggerHandler->NeededCount() : 0; }

int LevelCondition::CurrentCount() const { return _triggerHandler ? _triggerHandler->CurrentCount() : 0; }

void LevelCondition::StartListen() {
  if (_triggerHandler || !_trigger) return;
  _isComplete = false;
  _triggerHandler = _trigger->GetHandler();
  // Registered before Start so that events raised while the handler starts are received too.
  EventManager::Instance()->AddEventListener<TriggerHandlerEvent, &LevelCondition::Receive>(this);
  _registered = true;
  _triggerHandler->Start();
  // Catches a handler whose count is already enough at the start, such as one that needs 0.
  CheckComplete();
}

void LevelCondition::StopListen() {
  // Unregistering first keeps anything raised by Stop from reaching this condition.
  Unlisten();
  if (_triggerHandler) _triggerHandler->Stop();
  _triggerHandler.reset();
}

void LevelCondition::OnTriggerEvent(const TriggerHandlerEvent& event) {
  // The bus delivers the events of other conditions' handlers as well.
  if (!_triggerHandler || event.Target() != _triggerHandler.get()) return;
  DispatchConditionEvent(LevelConditionEventType::Update);
  if (event.EventSubtype() == TriggerHandlerEventType::TriggerHandlerComplete) CheckComplete();
}

void LevelCondition::CheckComplete() {
  // Without a handler both counts are 0, and 0 >= 0 would pass as reached.
  if (!_triggerHandler) return;
  // With 3 needed, checks at counts 2, 3, 4 and 2 give nothing, Complete, nothing and
  // CancelComplete.
  const bool reached = CurrentCount() >= NeededCount();
  if (reached && !_isComplete) {
    _isComplete = true;
    DispatchConditionEvent(LevelConditionEventType::Complete);
  } else if (!reached && _isComplete) {
    _isComplete = false;
    DispatchConditionEvent(LevelConditionEventType::CancelComplete);
  }
}

void LevelCondition::DispatchConditionEvent(LevelConditionEventType eventType) {
  EventManager::Instance()->DispatchEvent(LevelConditionEvent(eventType, this));
}

void LevelCondition::Unlisten() {
  if (!_registered) return;
  _registered = false;
  // With no bus left there is nothing to unregister from.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TriggerHandlerEvent, &LevelCondition::Receive>(this);
  }
}

}  // namespace Vantor::Game::Level

ENGINE_REGISTER_RECORD(Vantor::Game::Level::LevelCondition, "LevelCondition")

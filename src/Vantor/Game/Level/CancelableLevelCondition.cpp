#include "Vantor/Game/Level/CancelableLevelCondition.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Level {

using Common::Triggers::ITriggerHandler;
using Common::Triggers::TriggerHandlerEvent;
using Common::Triggers::TriggerHandlerEventType;

CancelableLevelCondition::CancelableLevelCondition(CancelableLevelCondition&& other) noexcept
    : LevelCondition(std::move(other)), _cancelTrigger(other._cancelTrigger) {}

CancelableLevelCondition& CancelableLevelCondition::operator=(CancelableLevelCondition&& other) noexcept {
  if (this != &other) {
    LevelCondition::operator=(std::move(other));
    _cancelTriggerHandler.reset();
    _cancelTrigger = other._cancelTrigger;
  }
  return *this;
}

void CancelableLevelCondition::Describe(engine::TypeDescription<CancelableLevelCondition>& d) {
  d.Base<LevelCondition>();
  d.Optional("cancelTrigger", &CancelableLevelCondition::_cancelTrigger);
}

void CancelableLevelCondition::StartListen() {
  // Already listening: nothing, as for every condition (clearing the mark here would leave a
  // complete handler behind a condition that says it is not complete).
  if (Listening()) return;
  SetComplete(false);
  LevelCondition::StartListen();
  if (!_cancelTriggerHandler && _cancelTrigger) _cancelTriggerHandler = _cancelTrigger->GetHandler();
}

void CancelableLevelCondition::StopListen() {
  LevelCondition::StopListen();
  SetComplete(false);
  if (_cancelTriggerHandler) {
    _cancelTriggerHandler->Stop();
    _cancelTriggerHandler.reset();
  }
}

void CancelableLevelCondition::CheckComplete() {
  if (!TriggerHandler()) return;
  if (CurrentCount() >= NeededCount() && !IsComplete()) {
    SetComplete(true);
    DispatchConditionEvent(LevelConditionEventType::Complete);
    if (_cancelTriggerHandler) _cancelTriggerHandler->Start();
  }
}

void CancelableLevelCondition::OnTriggerEvent(const TriggerHandlerEvent& event) {
  ITriggerHandler* own = TriggerHandler();
  ITriggerHandler* cancel = _cancelTriggerHandler.get();
  ITriggerHandler* sender = event.Target();
  if (!sender || (sender != own && sender != cancel)) return;
  if (event.EventSubtype() == TriggerHandlerEventType::TriggerHandlerUpdate) {
    DispatchConditionEvent(LevelConditionEventType::Update);
    return;
  }
  // The sender is stopped before anything else happens: starting the other handler may complete it
  // at once, and that nested turn of the cycle must not be undone afterwards.
  sender->Stop();
  if (sender == cancel && IsComplete()) {
    if (cancel->CurrentCount() < cancel->NeededCount()) {
      CheckComplete();
      return;
    }
    SetComplete(false);
    DispatchConditionEvent(LevelConditionEventType::CancelComplete);
    if (own) own->Start();
    return;
  }
  CheckComplete();
}

}  // namespace Vantor::Game::Level

ENGINE_REGISTER_RECORD(Vantor::Game::Level::CancelableLevelCondition, "CancelableLevelCondition")

/*
 * Turns the completions of a compound trigger's parts into counts of its own. The constructor
 * makes the part handlers, Start and Stop run them along with this one, and their completion
 * events come back over the event bus to OnEvent.
 */
#include "Vantor/Common/Triggers/MultiTriggerHandler.h"

#include <algorithm>

#include "Vantor/Common/Triggers/MultiTrigger.h"
#include "engine/Log.h"

namespace Vantor::Common::Triggers {

MultiTriggerHandler::MultiTriggerHandler(int neededCount, TriggerHandlerEventType eventType,
                                         const MultiTrigger* trigger)
    : TriggerHandler(neededCount, eventType, trigger) {
  // Empty parts and compound triggers that contain themselves are reported by content validation;
  // at run time the former are left out and the latter get no parts (they never complete).
  if (trigger->IsPartOfItself()) {
    engine::Log::Error("The compound trigger \"" + trigger->Id() + "\" is a part of itself");
    return;
  }
  for (const BaseTrigger* part : trigger->Triggers()) {
    if (part) _triggerHandlers.push_back(part->GetHandler());
  }
}

void MultiTriggerHandler::Start() {
  // The base registers on the bus first, so a part that completes inside its own Start is heard.
  TriggerHandler::Start();
  _startedParts = 0;
  for (auto& handler : _triggerHandlers) {
    // Raised before the part starts: if the last of 3 parts completes inside Start, OnEvent
    // compares 3 with 3 and goes on.
    ++_startedParts;
    handler->Start();
  }
}

void MultiTriggerHandler::Stop() {
  TriggerHandler::Stop();
  for (auto& handler : _triggerHandlers) handler->Stop();
}

void MultiTriggerHandler::OnEvent(const TriggerHandlerEvent& event) {
  if (event.EventSubtype() != TriggerHandlerEventType::TriggerHandlerComplete) return;
  const auto isPart = [&event](const std::unique_ptr<ITriggerHandler>& handler) {
    return handler.get() == event.Target();
  };
  // Other handlers' completions, this one's own included, stop here. So does a handler with no
  // parts, for which all_of would be true.
  if (std::none_of(_triggerHandlers.begin(), _triggerHandlers.end(), isPart)) return;
  if (_startedParts < _triggerHandlers.size()) return;
  const bool allComplete = std::all_of(_triggerHandlers.begin(), _triggerHandlers.end(),
                                       [](const std::unique_ptr<ITriggerHandler>& handler) { return handler->IsComplete(); });
  if (allComplete) IncreaseCount();
}

}  // namespace Vantor::Common::Triggers

/*
 * Turns resource events into counts for its trigger, or into update notices when a change does not
 * count. Start runs the base start and then tests the present amount, while OnEvent filters later
 * events before any comparison is made.
 */
#include "Vantor/Game/Resources/ResourceValueTriggerHandler.h"

#include "Vantor/Game/Resources/ResourceValue.h"
#include "Vantor/Game/Resources/ResourceValueTrigger.h"

namespace Vantor::Game::Resources {

using Common::Triggers::TriggerHandlerEvent;
using Common::Triggers::TriggerHandlerEventType;

ResourceValueTriggerHandler::ResourceValueTriggerHandler(int neededCount, ResourceValueEventType eventType,
                                                         const ResourceValueTrigger* trigger)
    : TriggerHandler(neededCount, eventType, trigger) {}

void ResourceValueTriggerHandler::Start() {
  TriggerHandler::Start();
  if (GetTrigger()->EventFitsConditions(nullptr, *this)) IncreaseCount();
}

void ResourceValueTriggerHandler::OnEvent(const ResourceValueEvent& event) {
  const auto* trigger = static_cast<const ResourceValueTrigger*>(GetTrigger());
  const ResourceValue* record = event.Target();
  if (event.EventSubtype() != ResourceValueEventType::ResourceValueChanged || !record ||
      record->Resource() != trigger->Resource()) {
    return;
  }
  // The record's own amount is tested first. With a comparer value of 50, a record at 50 counts
  // without asking the trigger; at 49 the trigger compares the level's amount.
  if (record->Count() == trigger->ResourceCount() || trigger->EventFitsConditions(&event, *this)) {
    IncreaseCount();
  } else {
    Common::Events::EventManager::Instance()->DispatchEvent(
        TriggerHandlerEvent(TriggerHandlerEventType::TriggerHandlerUpdate, this));
  }
}

}  // namespace Vantor::Game::Resources

#pragma once

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"

namespace Vantor::Game::Resources {

class ResourceValueTrigger;

// The running instance of a ResourceValueTrigger. Only ResourceValueChanged events of its resource
// are looked at; one that does not count still raises a TriggerHandlerUpdate, so that displays of
// the condition refresh.
class ResourceValueTriggerHandler : public Common::Triggers::TriggerHandler<ResourceValueEvent, ResourceValueEventType, ResourceValue> {
 public:
  ResourceValueTriggerHandler(int neededCount, ResourceValueEventType eventType, const ResourceValueTrigger* trigger);

  void Start() override;
  void OnEvent(const ResourceValueEvent& event) override;
};

}  // namespace Vantor::Game::Resources

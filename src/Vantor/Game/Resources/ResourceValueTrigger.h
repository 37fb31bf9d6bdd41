#pragma once

#include "Vantor/Common/Triggers/Trigger.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "Vantor/Utils/ValueComparer.h"

namespace Vantor::Game::Resources {

class Resource;

// Counts changes of a level resource after which its amount passes a comparison. The level's
// current amount is compared, not the number in the event; an amount equal to the comparer's value
// counts whatever the comparison. Its handler counts once at start when the comparison already
// holds.
class ResourceValueTrigger : public Common::Triggers::Trigger<ResourceValueEvent, ResourceValueEventType, ResourceValue> {
 public:
  // Authored fields: those of Trigger (the event type is not consulted), resource, resourceCount.
  static void Describe(engine::TypeDescription<ResourceValueTrigger>& d);

  std::unique_ptr<Common::Triggers::ITriggerHandler> GetHandler() const override;
  bool EventFitsConditions(const ResourceValueEvent* event, const Handler& handler) const override;

  const Resources::Resource* Resource() const { return _resource; }
  void SetResource(const Resources::Resource* resource) { _resource = resource; }
  // The comparer's value.
  float ResourceCount() const { return _resourceCount.Value(); }
  const Utils::ValueComparer& ResourceComparer() const { return _resourceCount; }

 private:
  const Resources::Resource* _resource = nullptr;
  Utils::ValueComparer _resourceCount;
};

}  // namespace Vantor::Game::Resources

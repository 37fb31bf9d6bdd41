/*
 * Tests whether the level's stock of a resource satisfies an authored comparison. The handler
 * built by GetHandler brings events back to EventFitsConditions, which filters by resource and
 * then reads the amount from the running level.
 */
#include "Vantor/Game/Resources/ResourceValueTrigger.h"

#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "Vantor/Game/Resources/ResourceValueTriggerHandler.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Resources {

void ResourceValueTrigger::Describe(engine::TypeDescription<ResourceValueTrigger>& d) {
  d.Base<Trigger>();
  d.Field("resource", &ResourceValueTrigger::_resource);
  d.Field("resourceCount", &ResourceValueTrigger::_resourceCount);
  d.Check([](const ResourceValueTrigger& trigger, const engine::ReadContext& where) {
    if (!trigger._resource) where.At("resource").Error("names no resource");
  });
}

std::unique_ptr<Common::Triggers::ITriggerHandler> ResourceValueTrigger::GetHandler() const {
  // The handler receives a plain pointer to this trigger and calls back through it, so the trigger
  // must outlive the handler.
  return std::make_unique<ResourceValueTriggerHandler>(NeededCount(), EventType(), this);
}

bool ResourceValueTrigger::EventFitsConditions(const ResourceValueEvent* event, const Handler&) const {
  // A null event skips this filter, which is how the handler's Start asks about the present
  // amount. An event without a target, or for another resource, is refused before the level is
  // consulted.
  if (event && (!event->Target() || event->Target()->Resource() != _resource)) return false;
  auto* level = Level::Level::ExistingInstance();
  if (!level) return false;
  return _resourceCount.IsValidValue(level->GetResourceCount(_resource));
}

}  // namespace Vantor::Game::Resources

ENGINE_REGISTER_ENUM(Vantor::Game::Resources::ResourceValueEventType, "ResourceValueEventType",
                     {{"ResourceValueChanged", Vantor::Game::Resources::ResourceValueEventType::ResourceValueChanged},
                      {"ResourceLimitChanged", Vantor::Game::Resources::ResourceValueEventType::ResourceLimitChanged}})
ENGINE_REGISTER_ASSET(Vantor::Game::Resources::ResourceValueTrigger, "ResourceValueTrigger")

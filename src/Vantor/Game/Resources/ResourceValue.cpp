/*
 * Describes a resource amount for content: the resource must be given, while a count left out
 * stays 0.
 */
#include "Vantor/Game/Resources/ResourceValue.h"

#include "Vantor/Game/Resources/Resource.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Resources {

void ResourceValue::Describe(engine::TypeDescription<ResourceValue>& d) {
  d.Field("resource", &ResourceValue::_resource);
  d.Optional("count", &ResourceValue::_count);
  // Catches a record whose resource reference is still null after reading.
  d.Check([](const ResourceValue& value, const engine::ReadContext& where) {
    if (!value._resource) where.At("resource").Error("names no resource");
  });
}

}  // namespace Vantor::Game::Resources

ENGINE_REGISTER_RECORD(Vantor::Game::Resources::ResourceValue, "ResourceValue")

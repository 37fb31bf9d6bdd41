/*
 * Adds an optional limit to the authored fields of a resource amount and checks it when content is
 * read.
 */
#include "Vantor/Game/Resources/LimitedResourceValue.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Resources {

void LimitedResourceValue::Describe(engine::TypeDescription<LimitedResourceValue>& d) {
  d.Base<ResourceValue>();
  d.Optional("resourceLimit", &LimitedResourceValue::_resourceLimit);
  // A limit of 0 passes; -1 is reported against the resourceLimit field.
  d.Check([](const LimitedResourceValue& value, const engine::ReadContext& where) {
    if (value._resourceLimit < 0) where.At("resourceLimit").Error("a limit cannot be below 0");
  });
}

}  // namespace Vantor::Game::Resources

ENGINE_REGISTER_RECORD(Vantor::Game::Resources::LimitedResourceValue, "LimitedResourceValue")

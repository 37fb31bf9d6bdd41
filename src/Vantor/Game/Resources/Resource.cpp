/*
 * Registers the resource asset with its one authored field, which stays false when left out.
 */
#include "Vantor/Game/Resources/Resource.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Resources {

void Resource::Describe(engine::TypeDescription<Resource>& d) { d.Optional("persistent", &Resource::_persistent); }

}  // namespace Vantor::Game::Resources

ENGINE_REGISTER_ASSET(Vantor::Game::Resources::Resource, "Resource")

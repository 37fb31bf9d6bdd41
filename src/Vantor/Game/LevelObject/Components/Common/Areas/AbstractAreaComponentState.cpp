/*
 * Ties the tag filter and circle list that area states share to their authored keys, and gives the
 * area side choices their authored names. Area states such as the health area's pull both fields
 * in by naming this class as their base in their own Describe.
 */
#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponentState.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Common::Areas {

void AbstractAreaComponentState::Describe(engine::TypeDescription<AbstractAreaComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Optional("affectedObjectsTags", &AbstractAreaComponentState::_affectedObjectsTags);
  d.Optional("areas", &AbstractAreaComponentState::_areas);
}

}  // namespace Vantor::Game::LevelObject::Components::Common::Areas

// The strings are the spellings used in authored data, so changing one breaks content that uses
// it.
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Common::Areas::AbstractAreaComponentStateType,
                     "AbstractAreaComponentStateType",
                     {{"AllObjectsInArea", Vantor::Game::LevelObject::Components::Common::Areas::AbstractAreaComponentStateType::AllObjectsInArea},
                      {"AllObjectsOutsideArea",
                       Vantor::Game::LevelObject::Components::Common::Areas::AbstractAreaComponentStateType::AllObjectsOutsideArea},
                      {"AllObjects", Vantor::Game::LevelObject::Components::Common::Areas::AbstractAreaComponentStateType::AllObjects}})

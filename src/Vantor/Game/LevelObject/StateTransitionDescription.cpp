/*
 * Tells the content reader which fields describe one outcome of a state transition. All three are
 * optional, so an outcome may leave any of them at its default: no template, an empty state name,
 * a default offset.
 */
#include "Vantor/Game/LevelObject/StateTransitionDescription.h"

#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Vantor::Game::LevelObject {

void StateTransitionDescription::Describe(engine::TypeDescription<StateTransitionDescription>& d) {
  d.Optional("targetLevelObject", &StateTransitionDescription::_targetLevelObject);
  d.Optional("targetStateName", &StateTransitionDescription::_targetStateName);
  d.Optional("transformOffset", &StateTransitionDescription::_transformOffset);
}

}  // namespace Vantor::Game::LevelObject

ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::StateTransitionDescription, "StateTransitionDescription")

/*
 * Turns a state change into a resource payment of one, optionally followed by a second state
 * change.
 */
#include "Game/Level/Scripting/ScriptableLevelObject.h"

#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void ScriptableLevelObject::Describe(engine::TypeDescription<ScriptableLevelObject>& d) {
  d.Field("state1", &ScriptableLevelObject::state1);
  d.Optional("state2", &ScriptableLevelObject::state2);
  d.Field("resource", &ScriptableLevelObject::resource);
}

void ScriptableLevelObject::OnOwnStateChanged(const std::string& stateName) {
  if (stateName != state1) return;
  if (auto* level = Vantor::Game::Level::Level::ExistingInstance()) level->ModifyResourceCount(resource, 1.0f);
  // Reached even when there is no level to pay into. With state2 empty the object stays in state1,
  // and each later entry into state1 pays again.
  if (!state2.empty()) SetState(OwnLevelObject(), state2);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::ScriptableLevelObject, "ScriptableLevelObject")

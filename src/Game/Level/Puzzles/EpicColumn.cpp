/*
 * Flips a two-state column when ChangeState is given its own id, and shows the result as a state
 * name on its level object.
 */
#include "Game/Level/Puzzles/EpicColumn.h"

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Puzzles {

void EpicColumn::Describe(engine::TypeDescription<EpicColumn>& d) {
  d.Field("id", &EpicColumn::_id);
  d.Field("state1", &EpicColumn::state1);
  d.Field("state2", &EpicColumn::state2);
}

void EpicColumn::ChangeState(int id) {
  if (id != _id) return;
  // Flipped first, so the name chosen below belongs to the new state.
  isOn = !isOn;
  if (auto* own = GetSceneObject().GetComponent<::Vantor::Game::LevelObject::LevelObject>()) own->SetCurrentStateName(isOn ? state2 : state1);
}

}  // namespace Level::Puzzles

ENGINE_REGISTER_COMPONENT(Level::Puzzles::EpicColumn, "EpicColumn")

/*
 * Switches its level object's state when a tagged collider enters its trigger.
 */
#include "Game/Level/Scripting/BullStone.h"

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/physics/Collider2D.h"

namespace Level::Scripting {

void BullStone::OnTriggerEnter(engine::Collider2D& other) {
  if (other.GetSceneObject().Tag() != "Bull") return;
  // A stone without a LevelObject on the same scene object ignores the bull.
  if (auto* own = GetSceneObject().GetComponent<Vantor::Game::LevelObject::LevelObject>()) own->SetCurrentStateName("Final");
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::BullStone, "BullStone")

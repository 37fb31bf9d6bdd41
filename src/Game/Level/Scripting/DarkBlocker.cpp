/*
 * Switches its level object to an authored state when a tagged collider enters its trigger.
 */
#include "Game/Level/Scripting/DarkBlocker.h"

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/physics/Collider2D.h"

namespace Level::Scripting {

void DarkBlocker::Describe(engine::TypeDescription<DarkBlocker>& d) { d.Field("UnBlockedState", &DarkBlocker::UnBlockedState); }

void DarkBlocker::OnTriggerEnter(engine::Collider2D& other) {
  if (other.GetSceneObject().Tag() != "Light") return;
  // The state name comes from the content, so it must be one that this level object knows; without
  // a LevelObject, nothing happens.
  if (auto* own = GetSceneObject().GetComponent<Vantor::Game::LevelObject::LevelObject>()) own->SetCurrentStateName(UnBlockedState);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::DarkBlocker, "DarkBlocker")

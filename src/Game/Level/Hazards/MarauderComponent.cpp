/*
 * Swaps the state name of a tagged object when it enters the zone and puts the saved name back on
 * exit. The saved name and object reference live in the component between the two trigger calls.
 */
#include "Game/Level/Hazards/MarauderComponent.h"

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/physics/Collider2D.h"

namespace Level::Hazards {

using ::Vantor::Game::LevelObject::LevelObject;

void MarauderComponent::Describe(engine::TypeDescription<MarauderComponent>& d) {
  d.Field("nameTag", &MarauderComponent::nameTag);
  d.Field("nameState", &MarauderComponent::nameState);
}

void MarauderComponent::OnTriggerEnter(engine::Collider2D& other) {
  if (other.GetSceneObject().Tag() != nameTag) return;
  auto* object = other.GetSceneObject().GetComponent<LevelObject>();
  if (!object) return;
  tempLevelObject = engine::Ref<LevelObject>(object);
  // Read before the new state is set; afterwards it would yield nameState and the original would
  // be lost.
  currState = object->CurrentStateName();
  object->SetCurrentStateName(nameState);
}

void MarauderComponent::OnTriggerExit(engine::Collider2D& other) {
  // The reference is empty until a tagged LevelObject has entered, and then there is no state to
  // restore.
  if (other.GetSceneObject().Tag() != nameTag || !tempLevelObject) return;
  tempLevelObject->SetCurrentStateName(currState);
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::MarauderComponent, "MarauderComponent")

/*
 * Catches, slows or recycles drifting objects depending on the state of the net's own LevelObject.
 * Entering either destroys the object and finishes the net, or sets the object's speed; leaving
 * destroys it and asks the spawner for a replacement. The destroy request on an object is what
 * tells the exit handler that it was caught.
 */
#include "Game/Level/Hazards/Net.h"

#include "Game/Level/Hazards/Spawner.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/physics/Collider2D.h"

namespace Level::Hazards {

void Net::Describe(engine::TypeDescription<Net>& d) { d.Optional("speed", &Net::speed); }

void Net::OnFirstFrame() {
  // Only the first spawner found is used; without one, crossing objects are still removed but not
  // replaced.
  const auto spawners = GetSceneObject().GetWorld().FindObjectsOfType<Spawner>();
  if (!spawners.empty()) spawner = engine::Ref<Spawner>(spawners.front());
}

void Net::OnTriggerEnter(engine::Collider2D& other) {
  engine::SceneObject& drifting = other.GetSceneObject();
  if (drifting.Tag() != DriftingTag || drifting.DestroyRequested()) return;
  auto* own = GetSceneObject().GetComponent<::Vantor::Game::LevelObject::LevelObject>();
  // Once the state is "Final" this test fails, so later objects pass as through an open net. A net
  // without a LevelObject is open too.
  if (own && own->CurrentStateName() == "On") {
    GetSceneObject().GetWorld().Destroy(&drifting);
    own->SetCurrentStateName("Final");
    return;
  }
  if (auto* agent = drifting.GetComponent<::Vantor::Game::NavGraph::NavGraphAgent>()) agent->SetSpeed(speed);
}

// An object the net caught is already on its way out of the scene: its leaving is no crossing.
void Net::OnTriggerExit(engine::Collider2D& other) {
  engine::SceneObject& drifting = other.GetSceneObject();
  if (drifting.Tag() != DriftingTag || drifting.DestroyRequested()) return;
  GetSceneObject().GetWorld().Destroy(&drifting);
  if (spawner) spawner->Spawn();
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::Net, "Net")

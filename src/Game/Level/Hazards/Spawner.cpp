/*
 * Creates a copy of the prefab at the spawner's position after a fixed delay.
 */
#include "Game/Level/Hazards/Spawner.h"

#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"

namespace Level::Hazards {

void Spawner::Describe(engine::TypeDescription<Spawner>& d) { d.Field("prefab", &Spawner::prefab); }

// Returns at once; each call starts its own routine, so calls made close together each produce an
// object.
void Spawner::Spawn() { StartRoutine(SpawnLater()); }

engine::Routine Spawner::SpawnLater() {
  co_await engine::Seconds(SpawnDelay);
  // Prefab and position are read after the wait, so a spawner that moved meanwhile spawns at its
  // new place.
  if (prefab) engine::Instantiate(*prefab, nullptr, GetSceneObject().GetTransform().Position());
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::Spawner, "Spawner")

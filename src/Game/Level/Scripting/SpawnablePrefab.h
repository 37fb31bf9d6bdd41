#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// One thing a money box lets out: a template, where it appears, and the state the new object takes
// (none when empty).
struct SpawnablePrefab {
  const engine::Template* Prefab = nullptr;
  engine::Ref<engine::SceneObject> SpawnPoint;
  std::string State;
  static void Describe(engine::TypeDescription<SpawnablePrefab>& d);
};

}  // namespace Level::Scripting

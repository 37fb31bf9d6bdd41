#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Template;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Hazards {

// Where a new catch appears after a net let the last one go: half a second after each Spawn, a copy
// of prefab stands at the spawner's position.
class Spawner : public engine::Behaviour {
 public:
  static constexpr double SpawnDelay = 0.5;

  // Authored fields: prefab.
  static void Describe(engine::TypeDescription<Spawner>& d);

  void Spawn();

  const engine::Template* prefab = nullptr;

 private:
  engine::Routine SpawnLater();
};

}  // namespace Level::Hazards

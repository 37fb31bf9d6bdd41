#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Bonuses {

// The free-resources ability: once switched on, every `interval` seconds of running level time it
// adds one of each listed resource to the level.
class FreeResources : public engine::Behaviour {
 public:
  // Authored fields: interval, resources.
  static void Describe(engine::TypeDescription<FreeResources>& d);

  void OnFrame() override;
  void SetActive() { isActive = true; }

  float interval = 30.0f;
  std::vector<const ::Vantor::Game::Resources::Resource*> resources;
  float timer = 0.0f;
  bool isActive = false;
};

}  // namespace Level::Bonuses

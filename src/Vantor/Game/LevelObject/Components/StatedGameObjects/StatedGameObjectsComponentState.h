#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Vantor::Game::LevelObject::Components::StatedGameObjects {

enum class StatedGameObjectsComponentStateType : std::int32_t {
  Idle = 0,
};

// The scene objects shown while the level object is in these states.
class StatedGameObjectsComponentState : public BaseComponentState<StatedGameObjectsComponentStateType> {
 public:
  // Authored fields: those of BaseComponentState, gameObjects.
  static void Describe(engine::TypeDescription<StatedGameObjectsComponentState>& d);

  const std::vector<engine::Ref<engine::SceneObject>>& GameObjects() const { return _gameObjects; }

 private:
  std::vector<engine::Ref<engine::SceneObject>> _gameObjects;
};

}  // namespace Vantor::Game::LevelObject::Components::StatedGameObjects

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Vantor/Game/LevelObject/IAnimatorControl.h"

namespace engine {
class SceneObject;
}

namespace Vantor::Game::LevelObject {

// Finds the animators of a level object: on its scene object and its active children, in that order.
// Sources are asked in the order they were added; the first one, always there, takes components
// that implement IAnimatorControl themselves. The engine's animator adds its own source.
class AnimatorControls {
 public:
  using Source = std::function<void(engine::SceneObject& object, std::vector<std::shared_ptr<IAnimatorControl>>& found)>;

  static std::vector<std::shared_ptr<IAnimatorControl>> Collect(engine::SceneObject& object);
  // Returns a key for RemoveSource.
  static int AddSource(Source source);
  static void RemoveSource(int key);
};

}  // namespace Vantor::Game::LevelObject

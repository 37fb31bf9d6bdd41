#pragma once

#include "engine/Vector3.h"

namespace Vantor::Game::Level {

// The main camera as the level's placement code sees it.
class ILevelCamera {
 public:
  virtual ~ILevelCamera() = default;
  // Half the visible height, in world units.
  virtual float OrthographicSize() const = 0;
  // Width over height of the view.
  virtual float Aspect() const = 0;
  virtual engine::Vector3 Position() const = 0;
  virtual void SetPosition(engine::Vector3 position) = 0;
};

}  // namespace Vantor::Game::Level

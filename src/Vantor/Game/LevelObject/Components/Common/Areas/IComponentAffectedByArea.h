#pragma once

#include "engine/Vector3.h"

namespace Vantor::Game::LevelObject::Components::Common::Areas {

// A receiving component that areas test: the point that must lie in an area's circle.
class IComponentAffectedByArea {
 public:
  virtual ~IComponentAffectedByArea() = default;
  virtual engine::Vector3 AffectedPoint() const = 0;
};

}  // namespace Vantor::Game::LevelObject::Components::Common::Areas

#pragma once

#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject::Components::Common::Areas {

// One circle of an area component: its centre in the area object's local frame and its radius.
class Area {
 public:
  Area() = default;
  Area(engine::Vector3 areaCenter, float areaRadius) : _areaCenter(areaCenter), _areaRadius(areaRadius) {}

  // Authored fields: areaCenter, areaRadius.
  static void Describe(engine::TypeDescription<Area>& d);

  engine::Vector3 AreaCenter() const { return _areaCenter; }
  float AreaRadius() const { return _areaRadius; }

 private:
  engine::Vector3 _areaCenter{};
  float _areaRadius = 0.0f;
};

}  // namespace Vantor::Game::LevelObject::Components::Common::Areas

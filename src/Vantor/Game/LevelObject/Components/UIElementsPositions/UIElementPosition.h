#pragma once

#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class Template;
}

namespace Vantor::Game::LevelObject::Components::UIElementsPositions {

// Where a HUD element made from a template goes over a level object: an offset in world units
// (rotated with the object) from the object's position, and the element's scale.
class UIElementPosition {
 public:
  UIElementPosition() = default;
  UIElementPosition(const engine::Template* elementPrefab, engine::Vector3 elementPosition, engine::Vector3 elementScale)
      : _elementPrefab(elementPrefab), _elementPosition(elementPosition), _elementScale(elementScale) {}

  // Authored fields: elementPrefab, elementPosition, elementScale.
  static void Describe(engine::TypeDescription<UIElementPosition>& d);

  const engine::Template* ElementPrefab() const { return _elementPrefab; }
  engine::Vector3 ElementPosition() const { return _elementPosition; }
  engine::Vector3 ElementScale() const { return _elementScale; }

 private:
  const engine::Template* _elementPrefab = nullptr;
  engine::Vector3 _elementPosition{};
  engine::Vector3 _elementScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Vantor::Game::LevelObject::Components::UIElementsPositions

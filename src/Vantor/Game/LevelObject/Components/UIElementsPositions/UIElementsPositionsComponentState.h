#pragma once

#include <cstdint>
#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Game/LevelObject/Components/UIElementsPositions/UIElementPosition.h"

namespace Vantor::Game::LevelObject::Components::UIElementsPositions {

enum class UIElementsPositionsComponentStateType : std::int32_t {
  Basic = 0,
};

// The placements of HUD elements over the object in these states, one per element template.
class UIElementsPositionsComponentState : public BaseComponentState<UIElementsPositionsComponentStateType> {
 public:
  // Authored fields: those of BaseComponentState, elementsPositions. A template listed twice is
  // reported as a warning; the first entry is used.
  static void Describe(engine::TypeDescription<UIElementsPositionsComponentState>& d);

  const std::vector<UIElementPosition>& ElementsPositions() const { return _elementsPositions; }

 private:
  std::vector<UIElementPosition> _elementsPositions;
};

}  // namespace Vantor::Game::LevelObject::Components::UIElementsPositions

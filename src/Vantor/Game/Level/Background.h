#pragma once

#include "Vantor/Game/Level/IOnLevelMouseHandler.h"
#include "engine/Behaviour.h"

namespace Vantor::Game::Level {

// The level's background: it catches the pointer wherever no level object takes it. When enabled
// it makes sure its object has a polygon collider marked as a trigger area; when it has to add one,
// the new collider spans the whole play field (a square of BackgroundHalfSize around the object).
class Background : public engine::Behaviour, public IOnLevelMouseHandler {
 public:
  static constexpr float BackgroundHalfSize = 10000.0f;

  std::int32_t GetMouseHandlerPriority() const override { return 0; }
  void OnEnabled() override;
};

}  // namespace Vantor::Game::Level

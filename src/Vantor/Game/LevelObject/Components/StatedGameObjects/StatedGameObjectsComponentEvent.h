#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::StatedGameObjects {

class StatedGameObjectsComponent;

enum class StatedGameObjectsComponentEventType : std::int32_t {
  None = 1,
};

// Declared for the stated-game-objects component; nothing raises it. It is built empty and filled by
// Init rather than by its constructor.
class StatedGameObjectsComponentEvent
    : public ::Vantor::Common::Events::BaseEvent<StatedGameObjectsComponentEventType, StatedGameObjectsComponent*> {
 public:
  StatedGameObjectsComponentEvent() = default;

  void Init(StatedGameObjectsComponentEventType eventSubtype, StatedGameObjectsComponent* target) {
    Fill(eventSubtype, target);
  }
};

}  // namespace Vantor::Game::LevelObject::Components::StatedGameObjects

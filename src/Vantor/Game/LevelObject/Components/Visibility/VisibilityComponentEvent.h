#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::Visibility {

class VisibilityComponent;

enum class VisibilityComponentEventType : std::int32_t {
  Visible = 0,
  Hidden = 1,
};

// A level object came out of darkness or went into it.
class VisibilityComponentEvent : public ::Vantor::Common::Events::BaseEvent<VisibilityComponentEventType, VisibilityComponent*> {
 public:
  VisibilityComponentEvent(VisibilityComponentEventType eventSubtype, VisibilityComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::Visibility

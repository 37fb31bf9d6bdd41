/*
 * Defines the event that reports a visibility area's switch, with the area component as its
 * target.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::VisibilityArea {

// The event keeps a bare pointer, so the declaration is sufficient here and the component's header
// need not be included.
class VisibilityAreaComponent;

enum class VisibilityAreComponentEventType : std::int32_t {
  Activate = 0,
  Diactivate = 1,
};

// A visibility area switched on or off.
class VisibilityAreComponentEvent : public ::Vantor::Common::Events::BaseEvent<VisibilityAreComponentEventType, VisibilityAreaComponent*> {
 public:
  VisibilityAreComponentEvent(VisibilityAreComponentEventType eventSubtype, VisibilityAreaComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::VisibilityArea

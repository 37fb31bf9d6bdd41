/*
 * Defines the event that names the seeker component as its target; it has no field of its own for
 * the waypoint.
 */
#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::LevelObject::Components::WaypointSeeker {

// Declared only, since the event stores a pointer; a listener that reads the seeker must include
// its header.
class WaypointSeekerComponent;

enum class WaypointSeekerComponentEventType : std::int32_t {
  WaypointFound = 0,
};

// A waypoint seeker found a waypoint. Declared; nothing raises it.
class WaypointSeekerComponentEvent : public ::Vantor::Common::Events::BaseEvent<WaypointSeekerComponentEventType, WaypointSeekerComponent*> {
 public:
  WaypointSeekerComponentEvent(WaypointSeekerComponentEventType eventSubtype, WaypointSeekerComponent* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::LevelObject::Components::WaypointSeeker

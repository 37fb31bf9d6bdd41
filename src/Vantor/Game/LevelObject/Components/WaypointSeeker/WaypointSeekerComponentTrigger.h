#pragma once

#include "Vantor/Game/LevelObject/Components/WaypointSeeker/WaypointSeekerComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::LevelObject::Components::WaypointSeeker {

// Counts WaypointFound events, which no seeker raises; the event's level object is the component's.
class WaypointSeekerComponentTrigger
    : public TriggerWithLevelObject<WaypointSeekerComponentEvent, WaypointSeekerComponentEventType, WaypointSeekerComponent> {
 public:
  static void Describe(engine::TypeDescription<WaypointSeekerComponentTrigger>& d);
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const WaypointSeekerComponentEvent* event) const override;
};

}  // namespace Vantor::Game::LevelObject::Components::WaypointSeeker

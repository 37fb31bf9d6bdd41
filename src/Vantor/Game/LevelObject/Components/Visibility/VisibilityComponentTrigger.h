#pragma once

#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::LevelObject::Components::Visibility {

// Counts an object's coming into sight or going out of it; the event's level object is the component's.
class VisibilityComponentTrigger
    : public TriggerWithLevelObject<VisibilityComponentEvent, VisibilityComponentEventType, VisibilityComponent> {
 public:
  static void Describe(engine::TypeDescription<VisibilityComponentTrigger>& d);
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const VisibilityComponentEvent* event) const override;
};

}  // namespace Vantor::Game::LevelObject::Components::Visibility

#pragma once

#include "Vantor/Game/LevelObject/Components/Tween/TweenComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::LevelObject::Components::Tween {

// Counts an animation's start or end; the event's level object is the component's.
class TweenComponentTrigger : public TriggerWithLevelObject<TweenComponentEvent, TweenComponentEventType, TweenComponent> {
 public:
  static void Describe(engine::TypeDescription<TweenComponentTrigger>& d);
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const TweenComponentEvent* event) const override;
};

}  // namespace Vantor::Game::LevelObject::Components::Tween

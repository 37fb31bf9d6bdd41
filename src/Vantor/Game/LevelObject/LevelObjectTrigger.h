#pragma once

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::LevelObject {

// Counts level-object events (Enabled, Disabled, StateChanged, AnimationEnd) of the chosen objects.
class LevelObjectTrigger : public TriggerWithLevelObject<LevelObjectEvent, LevelObjectEventType, LevelObject> {
 public:
  // Authored fields: those of TriggerWithLevelObject.
  static void Describe(engine::TypeDescription<LevelObjectTrigger>& d);

  LevelObject* GetEventLevelObject(const LevelObjectEvent* event) const override;
};

}  // namespace Vantor::Game::LevelObject

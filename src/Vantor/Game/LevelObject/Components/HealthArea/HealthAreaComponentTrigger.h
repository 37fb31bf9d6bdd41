#pragma once

#include "Vantor/Game/LevelObject/Components/HealthArea/HealthAreaComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"
#include "Vantor/Utils/ValueComparer.h"

namespace Vantor::Game::LevelObject::Components::HealthArea {

// Counts a health area's ticks whose running count passes the comparer (an integer test).
class HealthAreaComponentTrigger
    : public TriggerWithLevelObject<HealthAreaComponentEvent, HealthAreaComponentEventType, HealthAreaComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject, modifyTimesCounterValue.
  static void Describe(engine::TypeDescription<HealthAreaComponentTrigger>& d);

  bool EventFitsConditions(const HealthAreaComponentEvent* event, const Handler& handler) const override;
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const HealthAreaComponentEvent* event) const override;

 private:
  Utils::ValueComparer _modifyTimesCounterValue;
};

}  // namespace Vantor::Game::LevelObject::Components::HealthArea

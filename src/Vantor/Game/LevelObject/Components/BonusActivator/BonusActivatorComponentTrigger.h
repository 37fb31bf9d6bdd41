#pragma once

#include "Vantor/Game/LevelObject/Components/BonusActivator/BonusActivatorComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"
#include "Vantor/Utils/ValueComparer.h"

namespace Vantor::Game::LevelObject::Components::BonusActivator {

// Counts bonus-activator events whose component's number of running bonuses passes the comparer.
class BonusActivatorComponentTrigger
    : public TriggerWithLevelObject<BonusActivatorComponentEvent, BonusActivatorComponentEventType, BonusActivatorComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject, activeBonusesCountValue.
  static void Describe(engine::TypeDescription<BonusActivatorComponentTrigger>& d);

  bool EventFitsConditions(const BonusActivatorComponentEvent* event, const Handler& handler) const override;
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const BonusActivatorComponentEvent* event) const override;

 private:
  Utils::ValueComparer _activeBonusesCountValue;
};

}  // namespace Vantor::Game::LevelObject::Components::BonusActivator

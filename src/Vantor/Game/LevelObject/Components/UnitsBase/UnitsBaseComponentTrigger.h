#pragma once

#include "Vantor/Game/LevelObject/Components/UnitsBase/UnitsBaseComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"
#include "Vantor/Utils/ValueComparer.h"

namespace Vantor::Game::LevelObject::Components::UnitsBase {

// Counts units-base events whose base holds a number of units with the given tags that passes the
// comparer. Bases raise no arrivals (see UnitsBaseComponent), so no event ever comes.
class UnitsBaseComponentTrigger
    : public TriggerWithLevelObject<UnitsBaseComponentEvent, UnitsBaseComponentEventType, UnitsBaseComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject, unitsCount, unitsTags.
  static void Describe(engine::TypeDescription<UnitsBaseComponentTrigger>& d);

  bool EventFitsConditions(const UnitsBaseComponentEvent* event, const Handler& handler) const override;
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const UnitsBaseComponentEvent* event) const override;

 private:
  Utils::ValueComparer _unitsCount;
  Utils::Tags::TagCollection _unitsTags;
};

}  // namespace Vantor::Game::LevelObject::Components::UnitsBase

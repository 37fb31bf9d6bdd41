#pragma once

#include "Vantor/Game/LevelObject/Components/Work/WorkComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"
#include "Vantor/Utils/ValueComparer.h"

namespace Vantor::Game::LevelObject::Components::Work {

// Counts work events of its subtype whose component's progress passes the comparer (for example
// progress ≥ 0.5 on WorkProgress events); the event's level object is the work component's.
class WorkComponentTrigger : public TriggerWithLevelObject<WorkComponentEvent, WorkComponentEventType, WorkComponent> {
 public:
  // Authored fields: those of TriggerWithLevelObject and workProgress.
  static void Describe(engine::TypeDescription<WorkComponentTrigger>& d);

  bool EventFitsConditions(const WorkComponentEvent* event, const Handler& handler) const override;
  Vantor::Game::LevelObject::LevelObject* GetEventLevelObject(const WorkComponentEvent* event) const override;

 private:
  Utils::ValueComparer _workProgress;
};

}  // namespace Vantor::Game::LevelObject::Components::Work

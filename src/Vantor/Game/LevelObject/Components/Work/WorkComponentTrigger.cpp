/*
 * Filters work events by how far the work has got. A work event passes when its component's
 * progress satisfies the authored comparer and the base trigger's own conditions hold; the base
 * gets the level object through the component that sent the event.
 */
#include "Vantor/Game/LevelObject/Components/Work/WorkComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Work {

void WorkComponentTrigger::Describe(engine::TypeDescription<WorkComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  d.Field("workProgress", &WorkComponentTrigger::_workProgress);
}

bool WorkComponentTrigger::EventFitsConditions(const WorkComponentEvent* event, const Handler& handler) const {
  if (!event || !event->Target()) return false;
  // Progress is read from the component at the moment of the check, not from the event. With a
  // comparer of at least 0.5, progress 0.4 fails here and the base conditions are not evaluated.
  return _workProgress.IsValidValue(event->Target()->WorkProgress) &&
         TriggerWithLevelObject::EventFitsConditions(event, handler);
}

Vantor::Game::LevelObject::LevelObject* WorkComponentTrigger::GetEventLevelObject(const WorkComponentEvent* event) const {
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::Work

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Work::WorkComponentEventType, "WorkComponentEventType",
                     {{"WorkProgress", Vantor::Game::LevelObject::Components::Work::WorkComponentEventType::WorkProgress},
                      {"WorkComplete", Vantor::Game::LevelObject::Components::Work::WorkComponentEventType::WorkComplete}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Work::WorkComponentTrigger, "WorkComponentTrigger")

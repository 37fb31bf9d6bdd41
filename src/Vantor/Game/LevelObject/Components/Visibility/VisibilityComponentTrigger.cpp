/*
 * Finds the level object behind a visibility event for the trigger base, and registers the event
 * types and the trigger under their string names.
 */
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Visibility {

void VisibilityComponentTrigger::Describe(engine::TypeDescription<VisibilityComponentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
}

// Gives null for a null event and for an event without a target; the target is tested before
// LevelObject() is called on it.
Vantor::Game::LevelObject::LevelObject* VisibilityComponentTrigger::GetEventLevelObject(const VisibilityComponentEvent* event) const {
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::Visibility

// The strings are paired by hand with the enumerators, so a new event type needs its own entry
// here.
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentEventType, "VisibilityComponentEventType",
                     {{"Visible", Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentEventType::Visible},
                      {"Hidden", Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentEventType::Hidden}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Visibility::VisibilityComponentTrigger, "VisibilityComponentTrigger")

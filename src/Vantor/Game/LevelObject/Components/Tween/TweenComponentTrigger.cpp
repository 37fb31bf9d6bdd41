/*
 * Links tween events to the level object they concern, so that the base trigger can work with that
 * object, and registers the event type names and the trigger asset for authored content.
 */
#include "Vantor/Game/LevelObject/Components/Tween/TweenComponentTrigger.h"

#include "Vantor/Game/LevelObject/Components/Tween/TweenComponent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Tween {

void TweenComponentTrigger::Describe(engine::TypeDescription<TweenComponentTrigger>& d) { d.Base<TriggerWithLevelObject>(); }

// Goes from the event to its tween component and on to that component's level object. A null event
// or an event without a target gives null.
Vantor::Game::LevelObject::LevelObject* TweenComponentTrigger::GetEventLevelObject(const TweenComponentEvent* event) const {
  return event && event->Target() ? event->Target()->LevelObject() : nullptr;
}

}  // namespace Vantor::Game::LevelObject::Components::Tween

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Tween::TweenComponentEventType, "TweenComponentEventType",
                     {{"TweenStart", Vantor::Game::LevelObject::Components::Tween::TweenComponentEventType::TweenStart},
                      {"TweenComplete", Vantor::Game::LevelObject::Components::Tween::TweenComponentEventType::TweenComplete}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::Components::Tween::TweenComponentTrigger, "TweenComponentTrigger")

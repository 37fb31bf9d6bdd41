/*
 * Makes plain level-object events countable by triggers: the object an event is about is its
 * target, and the base class does the filtering and makes the handler. The registrations give
 * content the names of the event types, the target kinds and the trigger itself.
 */
#include "Vantor/Game/LevelObject/LevelObjectTrigger.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject {

void LevelObjectTrigger::Describe(engine::TypeDescription<LevelObjectTrigger>& d) { d.Base<TriggerWithLevelObject>(); }

LevelObject* LevelObjectTrigger::GetEventLevelObject(const LevelObjectEvent* event) const {
  return event ? event->Target() : nullptr;
}

}  // namespace Vantor::Game::LevelObject

// Each name is paired by hand with its value, so a new enumerator needs its own pair here before
// content can name it.
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::LevelObjectEventType, "LevelObjectEventType",
                     {{"Enabled", Vantor::Game::LevelObject::LevelObjectEventType::Enabled},
                      {"Disabled", Vantor::Game::LevelObject::LevelObjectEventType::Disabled},
                      {"StateChanged", Vantor::Game::LevelObject::LevelObjectEventType::StateChanged},
                      {"AnimationEnd", Vantor::Game::LevelObject::LevelObjectEventType::AnimationEnd}})
ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::TriggerWithLevelObjectType, "TriggerWithLevelObjectType",
                     {{"Any", Vantor::Game::LevelObject::TriggerWithLevelObjectType::Any},
                      {"TriggerOwner", Vantor::Game::LevelObject::TriggerWithLevelObjectType::TriggerOwner},
                      {"LevelObjectWithTags", Vantor::Game::LevelObject::TriggerWithLevelObjectType::LevelObjectWithTags}})
ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::LevelObjectTrigger, "LevelObjectTrigger")

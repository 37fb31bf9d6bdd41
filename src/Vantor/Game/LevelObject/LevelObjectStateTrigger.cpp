/*
 * Decides which level-object events a state trigger accepts: the base class's target test must
 * pass, and the object's state at that moment must be in the authored list. Whether entries or
 * exits are counted is left to the handler made here, which calls EventFitsConditions for the
 * events it looks at.
 */
#include "Vantor/Game/LevelObject/LevelObjectStateTrigger.h"

#include "Vantor/Game/LevelObject/LevelObjectStateTriggerHandler.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject {

void LevelObjectStateTrigger::Describe(engine::TypeDescription<LevelObjectStateTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  d.Field("targetLevelObjectState", &LevelObjectStateTrigger::_targetLevelObjectState);
  d.Optional("onExitFromThatStates", &LevelObjectStateTrigger::_onExitFromThatStates);
}

LevelObject* LevelObjectStateTrigger::GetEventLevelObject(const LevelObjectEvent* event) const {
  return event ? event->Target() : nullptr;
}

// An event without a target object does not fit, even for a trigger that accepts any object.
bool LevelObjectStateTrigger::EventFitsConditions(const LevelObjectEvent* event, const Handler& handler) const {
  if (!TriggerWithLevelObject::EventFitsConditions(event, handler)) return false;
  const LevelObject* object = GetEventLevelObject(event);
  return object && _targetLevelObjectState.Contains(object->CurrentStateName());
}

std::unique_ptr<Common::Triggers::ITriggerHandler> LevelObjectStateTrigger::MakeHandler(LevelObject* levelObject) const {
  return std::make_unique<LevelObjectStateTriggerHandler>(NeededCount(), EventType(), this, levelObject);
}

}  // namespace Vantor::Game::LevelObject

ENGINE_REGISTER_ASSET(Vantor::Game::LevelObject::LevelObjectStateTrigger, "LevelObjectStateTrigger")

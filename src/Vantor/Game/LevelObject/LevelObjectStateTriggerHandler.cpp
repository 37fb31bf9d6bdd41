/*
 * Counts a state trigger's progress from StateChanged and Disabled events. The trigger says
 * whether the object is now in a listed state; an entry trigger counts that at once, while an exit
 * trigger notes the object and counts it when a later event no longer fits.
 */
#include "Vantor/Game/LevelObject/LevelObjectStateTriggerHandler.h"

#include <algorithm>

#include "Vantor/Game/LevelObject/LevelObjectStateTrigger.h"

namespace Vantor::Game::LevelObject {

LevelObjectStateTriggerHandler::LevelObjectStateTriggerHandler(int neededCount, LevelObjectEventType eventType,
                                                               const LevelObjectStateTrigger* trigger,
                                                               LevelObject* targetLevelObject)
    : TriggerWithLevelObjectHandler(neededCount, eventType, trigger, targetLevelObject) {}

bool LevelObjectStateTriggerHandler::IsWaitingForExit(const LevelObject* object) const {
  return std::any_of(_levelObjectsWaitingForExit.begin(), _levelObjectsWaitingForExit.end(),
                     [object](const engine::Ref<LevelObject>& waiting) { return waiting == object; });
}

void LevelObjectStateTriggerHandler::OnEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::Disabled &&
      event.EventSubtype() != LevelObjectEventType::StateChanged) {
    return;
  }
  const auto* trigger = static_cast<const LevelObjectStateTrigger*>(GetTrigger());
  LevelObject* object = event.Target();
  const bool fits = trigger->EventFitsConditions(&event, *this);
  // Comes before the entry test because an exit is an event that does not fit. With Open listed,
  // Closed to Open notes the object and Open to Closed counts one.
  if (object && IsWaitingForExit(object) && !fits) {
    std::erase_if(_levelObjectsWaitingForExit,
                  [object](const engine::Ref<LevelObject>& waiting) { return !waiting || waiting == object; });
    IncreaseCount();
    return;
  }
  if (!fits) return;
  if (trigger->OnExitFromThatStates()) {
    // Moving between two listed states fits twice, so the check keeps one entry per object.
    if (object && !IsWaitingForExit(object)) _levelObjectsWaitingForExit.emplace_back(object);
  } else {
    IncreaseCount();
  }
}

}  // namespace Vantor::Game::LevelObject

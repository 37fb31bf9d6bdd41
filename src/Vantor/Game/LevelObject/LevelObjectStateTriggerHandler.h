#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObjectHandler.h"
#include "engine/Ref.h"

namespace Vantor::Game::LevelObject {

class LevelObjectStateTrigger;

// The handler of a LevelObjectStateTrigger: counts entries into the listed states, or exits from
// them by the objects it saw enter.
class LevelObjectStateTriggerHandler
    : public TriggerWithLevelObjectHandler<LevelObjectEvent, LevelObjectEventType, LevelObject> {
 public:
  LevelObjectStateTriggerHandler(int neededCount, LevelObjectEventType eventType, const LevelObjectStateTrigger* trigger,
                                 LevelObject* targetLevelObject);

  void OnEvent(const LevelObjectEvent& event) override;

 private:
  bool IsWaitingForExit(const LevelObject* object) const;

  // The objects seen in a listed state, counted when they leave it.
  std::vector<engine::Ref<LevelObject>> _levelObjectsWaitingForExit;
};

}  // namespace Vantor::Game::LevelObject

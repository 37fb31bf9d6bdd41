#pragma once

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectStatesList.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"

namespace Vantor::Game::LevelObject {

// Counts a chosen level object entering one of the listed states or, with OnExitFromThatStates,
// leaving them. Only StateChanged and Disabled events are looked at; disabling an object is not
// leaving its state.
class LevelObjectStateTrigger : public TriggerWithLevelObject<LevelObjectEvent, LevelObjectEventType, LevelObject> {
 public:
  // Authored fields: those of TriggerWithLevelObject, targetLevelObjectState, onExitFromThatStates.
  static void Describe(engine::TypeDescription<LevelObjectStateTrigger>& d);

  LevelObject* GetEventLevelObject(const LevelObjectEvent* event) const override;
  bool EventFitsConditions(const LevelObjectEvent* event, const Handler& handler) const override;

  const LevelObjectStatesList& TargetLevelObjectState() const { return _targetLevelObjectState; }
  bool OnExitFromThatStates() const { return _onExitFromThatStates; }

 protected:
  std::unique_ptr<Common::Triggers::ITriggerHandler> MakeHandler(LevelObject* levelObject) const override;

 private:
  LevelObjectStatesList _targetLevelObjectState;
  bool _onExitFromThatStates = false;
};

}  // namespace Vantor::Game::LevelObject

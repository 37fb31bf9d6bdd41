#pragma once

#include "Vantor/Game/LevelObject/Components/Common/Areas/AbstractAreaComponent.h"
#include "Vantor/Game/LevelObject/Components/Health/HealthComponent.h"
#include "Vantor/Game/LevelObject/Components/HealthArea/HealthAreaComponentState.h"
#include "engine/Routine.h"

namespace Vantor::Game::LevelObject::Components::HealthArea {

// Every TimeInterval seconds of game time (the first tick one interval after activation) adds its
// state's modifier to the health of the objects on its selected side and counts the tick.
class HealthAreaComponent : public Common::Areas::AbstractAreaComponent<HealthAreaComponentState, Health::HealthComponent> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<HealthAreaComponent>& d);

  int ModifyTimesCounter() const { return _modifyTimesCounter; }

 protected:
  void ActivateCurrentState() override;
  void DeactivateCurrentState() override;

 private:
  engine::Routine Ticking();

  engine::RoutineHandle _coroutine;
  int _modifyTimesCounter = 0;
};

}  // namespace Vantor::Game::LevelObject::Components::HealthArea

#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/UnitsBase/UnitsBaseComponentState.h"

namespace Vantor::Game::LevelObject::Components::Runner {
class RunnerComponent;
class RunnerComponentEvent;
}  // namespace Vantor::Game::LevelObject::Components::Runner

namespace Vantor::Game::LevelObject::Components::UnitsBase {

// A base that keeps count of the units present at it and announces departures.
//
// Only the departure side is defined: nothing says when a runner is present at a base, so no runner
// is ever counted as arrived. Idle runners are still collected for the check on activation, and a
// runner on the base that starts running would leave it (UnitLeft), but since arrivals are never
// detected the base stays empty: GetUnitsOnBaseCount is always 0, UnitArrived and UnitLeft are never
// raised, and a level must not depend on them. Detecting presence (for instance an idle runner
// standing on one of the base's navigation points) would be new behaviour, deliberately not guessed.
class UnitsBaseComponent : public BaseComponent<UnitsBaseComponentState, UnitsBaseStateType> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<UnitsBaseComponent>& d);

  void OnDestroyed() override;

  // The runners on base having all the tags (all of them with none).
  int GetUnitsOnBaseCount(const std::vector<std::string>& unitTags) const;
  int RunnersToCheckOnStartCount() const { return static_cast<int>(_runnersToCheckOnStart.size()); }

 protected:
  void ActivateCurrentState() override;
  void OnActivationComplete() override;
  void DeactivateCurrentState() override;

 private:
  void OnRunnerComponentEvent(const Runner::RunnerComponentEvent& event);
  // Presence at the base is not defined (see the class comment): no runner is counted as arrived.
  void CheckRunnerOnBase(Runner::RunnerComponent& runner);
  void StopListening();

  std::vector<engine::Ref<Runner::RunnerComponent>> _runnersToCheckOnStart;
  std::vector<engine::Ref<Runner::RunnerComponent>> _runnersOnBase;
  bool _listening = false;
};

}  // namespace Vantor::Game::LevelObject::Components::UnitsBase

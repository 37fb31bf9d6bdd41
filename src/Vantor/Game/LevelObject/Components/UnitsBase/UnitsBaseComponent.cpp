/*
 * Follows runner events while the base has an active state and keeps two lists of weak references:
 * runners to check once activation completes, and runners on the base. Activation starts the
 * listening; deactivation and destruction both end it through StopListening. Idle events lead to a
 * check or to the waiting list, and running events take a runner off the base.
 */
#include "Vantor/Game/LevelObject/Components/UnitsBase/UnitsBaseComponent.h"

#include <algorithm>

#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/LevelObject/Components/UnitsBase/UnitsBaseComponentEvent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::UnitsBase {

using ::Vantor::Common::Events::EventManager;
using Runner::RunnerComponentEventType;

void UnitsBaseComponentState::Describe(engine::TypeDescription<UnitsBaseComponentState>& d) {
  d.Base<BaseComponentState>();
}

void UnitsBaseComponent::Describe(engine::TypeDescription<UnitsBaseComponent>& d) { d.Base<BaseComponent>(); }

void UnitsBaseComponent::OnDestroyed() { StopListening(); }

void UnitsBaseComponent::ActivateCurrentState() {
  // Keeps the registration single when a state is activated while the component already listens.
  if (_listening) return;
  EventManager::Instance()->AddEventListener<Runner::RunnerComponentEvent, &UnitsBaseComponent::OnRunnerComponentEvent>(this);
  _listening = true;
}

void UnitsBaseComponent::DeactivateCurrentState() { StopListening(); }

void UnitsBaseComponent::StopListening() {
  if (!_listening) return;
  // Uses the existing bus only, so that teardown does not create one just to unregister from it.
  // The flag is cleared either way.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Runner::RunnerComponentEvent, &UnitsBaseComponent::OnRunnerComponentEvent>(this);
  }
  _listening = false;
}

void UnitsBaseComponent::OnActivationComplete() {
  // Iterates over a copy, so a check may lead to changes in the member list without invalidating
  // the loop. Runners destroyed in the meantime give null and are skipped; the waiting list itself
  // is not emptied.
  for (const auto& runner : std::vector<engine::Ref<Runner::RunnerComponent>>(_runnersToCheckOnStart)) {
    if (auto* alive = runner.Get()) CheckRunnerOnBase(*alive);
  }
}

void UnitsBaseComponent::CheckRunnerOnBase(Runner::RunnerComponent&) {}

void UnitsBaseComponent::OnRunnerComponentEvent(const Runner::RunnerComponentEvent& event) {
  Runner::RunnerComponent* runner = event.Target();
  if (!runner) return;
  if (event.EventSubtype() == RunnerComponentEventType::Idle) {
    if (Active()) {
      // An active base checks the runner at once. Otherwise it is remembered for
      // OnActivationComplete, and none_of keeps a runner that goes idle twice from being listed
      // twice.
      CheckRunnerOnBase(*runner);
    } else if (std::none_of(_runnersToCheckOnStart.begin(), _runnersToCheckOnStart.end(),
                            [runner](const auto& known) { return known.Get() == runner; })) {
      _runnersToCheckOnStart.emplace_back(runner);
    }
  } else if (event.EventSubtype() == RunnerComponentEventType::StartRunning) {
    auto onBase = std::find_if(_runnersOnBase.begin(), _runnersOnBase.end(),
                               [runner](const auto& known) { return known.Get() == runner; });
    if (onBase != _runnersOnBase.end()) {
      // Removed before the event is created, so a listener that asks for the count while handling
      // UnitLeft no longer finds this runner in it.
      _runnersOnBase.erase(onBase);
      EventManager::Instance()->DispatchEvent(UnitsBaseComponentEvent(UnitsBaseComponentEventType::UnitLeft, this));
    }
  }
}

int UnitsBaseComponent::GetUnitsOnBaseCount(const std::vector<std::string>& unitTags) const {
  int count = 0;
  for (const auto& runner : _runnersOnBase) {
    const Runner::RunnerComponent* alive = runner.Get();
    if (!alive) continue;
    // An empty tag list counts each live runner, even one without a level object. For example,
    // with one dead reference and two live runners of which one has the tag, the result is 2
    // without tags and 1 with it.
    if (unitTags.empty() || (alive->LevelObject() && alive->LevelObject()->TagCollection().Contains(unitTags))) ++count;
  }
  return count;
}

}  // namespace Vantor::Game::LevelObject::Components::UnitsBase

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseStateType, "UnitsBaseStateType",
                     {{"Idle", Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseStateType::Idle}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseComponentState, "UnitsBaseComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::UnitsBase::UnitsBaseComponent, "UnitsBaseComponent")

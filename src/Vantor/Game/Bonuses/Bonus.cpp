/*
 * Runs the life of a bonus from purchase to end. Activate checks and takes the costs, lets the
 * kind do its own work, hands the bonus to the level and announces it; a continuous bonus then
 * gets a routine on the level that calls Deactivate when its time is up. Deactivate can also be
 * called earlier, and it drops that routine through ForgetTimer.
 */
#include "Vantor/Game/Bonuses/Bonus.h"

#include <algorithm>
#include <stdexcept>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses {

namespace {
// Waits the bonus's time on the scaled clock (so a paused level holds it) and then ends the bonus.
engine::Routine BonusDeactivationTimer(Bonus* bonus, float seconds) {
  co_await engine::Seconds(seconds);
  bonus->Deactivate();
}
}  // namespace

void Bonus::Describe(engine::TypeDescription<Bonus>& d) {
  // "type" names the record's class in every asset file, so the bonus's own type is "bonusType".
  d.Optional("bonusType", &Bonus::_type);
  d.Optional("duration", &Bonus::_duration);
  d.Optional("costs", &Bonus::_costs);
}

bool Bonus::CostsAvailable() const {
  return std::all_of(_costs.begin(), _costs.end(), [](const TaskManagement::TaskCost& cost) { return cost.IsAvailable(); });
}

void Bonus::Activate() {
  auto* level = Level::Level::ExistingInstance();
  if (!level || !CostsAvailable()) return;
  // Paid before AddBonus, so a bonus that freezes a resource does not block its own price. A cost
  // of 5 goes to the level as a change of -5.
  for (const TaskManagement::TaskCost& cost : _costs) {
    if (!cost.IsWorkerCost()) level->ModifyResourceCount(cost.Resource(), -static_cast<float>(cost.ResourceCount()));
  }
  PerformActivation();
  level->AddBonus(this);
  // Listeners run before a continuous bonus gets its timer, so on a first activation TimerRunning
  // is still false for them.
  Common::Events::EventManager::Instance()->DispatchEvent(BonusEvent(BonusEventType::Activated, this));
  switch (_type) {
    case BonusType::Endless:
      return;
    case BonusType::Continuous:
      _bonusCoroutine = level->StartRoutine(BonusDeactivationTimer(this, _duration));
      return;
  }
  throw std::invalid_argument("bonus " + Name() + " has an unknown type");
}

void Bonus::Deactivate() {
  PerformDeactivation();
  // Without this, a continuous bonus ended early would be ended a second time when its duration
  // ran out.
  ForgetTimer();
  if (auto* level = Level::Level::ExistingInstance()) level->RemoveBonus(this);
  if (auto* bus = Common::Events::EventManager::ExistingInstance()) {
    bus->DispatchEvent(BonusEvent(BonusEventType::Deactivated, this));
  }
}

void Bonus::ForgetTimer() {
  if (_bonusCoroutine.IsRunning()) {
    if (auto* level = Level::Level::ExistingInstance()) level->StopRoutine(_bonusCoroutine);
  }
  _bonusCoroutine = {};
}

}  // namespace Vantor::Game::Bonuses

ENGINE_REGISTER_ENUM(Vantor::Game::Bonuses::BonusType, "BonusType",
                     {{"Continuous", Vantor::Game::Bonuses::BonusType::Continuous},
                      {"Endless", Vantor::Game::Bonuses::BonusType::Endless}})
ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::Bonus, "Bonus")

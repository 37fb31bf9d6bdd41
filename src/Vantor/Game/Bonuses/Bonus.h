#pragma once

#include <vector>

#include "Vantor/Game/Bonuses/BonusType.h"
#include "Vantor/Game/TaskManagement/TaskCost.h"
#include "engine/Routine.h"
#include "engine/content/Asset.h"

namespace Vantor::Game::Bonuses {

// A boost bought with level resources or granted by a level object. Every kind is an asset record;
// the level keeps the active ones, and whatever a bonus affects asks the level for them.
class Bonus : public engine::Asset {
 public:
  // Authored fields: bonusType, duration, costs.
  static void Describe(engine::TypeDescription<Bonus>& d);

  BonusType Type() const { return _type; }
  // Seconds of scaled game time.
  float Duration() const { return _duration; }
  void SetDuration(float duration) { _duration = duration; }
  const std::vector<TaskManagement::TaskCost>& Costs() const { return _costs; }

  // A kind's own work on activation and deactivation; none in the base.
  virtual void PerformActivation() {}
  virtual void PerformDeactivation() {}

  // Every cost is covered by the running level; true without costs.
  bool CostsAvailable() const;
  // Pays the costs (worker costs are only checked, never taken), registers with the level, raises
  // BonusEvent Activated and, for a continuous bonus, starts the timer that ends it after Duration
  // seconds of scaled game time. Does nothing when the costs are not covered or no level runs.
  void Activate();
  // Ends the bonus: unregisters it, stops the remembered timer and raises BonusEvent Deactivated,
  // also when it was not registered.
  void Deactivate();
  // The level that hosted the timer is ending: stop it and forget it, so that no timer of an old
  // level ends the bonus in the next one.
  void ForgetTimer();
  bool TimerRunning() const { return _bonusCoroutine.IsRunning(); }

 private:
  BonusType _type = BonusType::Continuous;
  float _duration = 0.0f;
  std::vector<TaskManagement::TaskCost> _costs;
  // The running deactivation timer of a continuous bonus, hosted by the level. Activating again
  // while it runs starts a second timer and remembers only that one; the first still ends the bonus
  // when it expires.
  engine::RoutineHandle _bonusCoroutine;
};

}  // namespace Vantor::Game::Bonuses

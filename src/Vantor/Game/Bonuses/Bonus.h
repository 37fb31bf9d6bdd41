#pragma once

#include <vector>

#include "Vantor/Game/Bonuses/BonusType.h"
#include "Vantor/Game/TaskManagement/TaskCost.h"
#include "engine/content/Asset.h"

namespace Vantor::Game::Bonuses {

// A boost bought with level resources or granted by a level object. Every kind is an asset record;
// the level keeps the active ones, and whatever a bonus affects asks the level for them.
class Bonus : public engine::Asset {
 public:
  // Authored fields: type, duration, costs.
  static void Describe(engine::TypeDescription<Bonus>& d);

  BonusType Type() const { return _type; }
  // Seconds of scaled game time.
  float Duration() const { return _duration; }
  void SetDuration(float duration) { _duration = duration; }
  const std::vector<TaskManagement::TaskCost>& Costs() const { return _costs; }

  // A kind's own work on activation and deactivation; none in the base.
  virtual void PerformActivation() {}
  virtual void PerformDeactivation() {}

 private:
  BonusType _type = BonusType::Continuous;
  float _duration = 0.0f;
  std::vector<TaskManagement::TaskCost> _costs;
};

}  // namespace Vantor::Game::Bonuses

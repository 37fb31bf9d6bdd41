#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentState.h"
#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentStateSpeedParameter.h"
#include "Vantor/Game/Resources/ResourceValue.h"

namespace engine {
class Animator;
}
namespace Vantor::Game::Bonuses {
class BonusEvent;
}
namespace Vantor::Game::NavGraph {
class NavGraphAgent;
}

namespace Vantor::Game::LevelObject::Components::Runner {

// The walking part of a unit. Each component state says where to go (a tagged place, the work
// point of the worker's task, or nowhere); at the end of the frame the state is taken the runner
// sends the unit's agent there and announces StartRunning (or TargetWaypointNotFound, or Idle).
// Every frame it hands the agent its speed bonus and the animator the walking direction, and when
// the agent has no next point left the walk is complete: the backpack is unloaded into the level if
// the state says so, and CompleteRunning is announced.
//
// The backpack holds the goods handed over at a work site, in the order received.
class RunnerComponent : public BaseComponent<RunnerComponentState, RunnerStateType> {
 public:
  // Authored fields: those of BaseComponent, animatorBackpackParameter, animatorVelocityXParameter,
  // animatorVelocityYParameter, animatorSpeedBonusParameter, speedParameters.
  static void Describe(engine::TypeDescription<RunnerComponent>& d);

  void OnCreated() override;
  void OnFrame() override;

  // The current component state's type; none while inactive.
  std::optional<RunnerStateType> CurrentStateType() const;
  bool BackpackIsEmpty() const { return _backpack.empty(); }
  const std::vector<Resources::ResourceValue>& Backpack() const { return _backpack; }
  bool Running() const { return _running; }
  float ResultSpeedBonus() const { return _resultSpeedBonus; }
  // Appends the values (none: nothing); the backpack parameter becomes 1.
  void AddToBackpack(const std::vector<Resources::ResourceValue>* resourceValues);

  // For runners made in code, before their creation hook runs.
  void SetSpeedParameters(std::vector<RunnerComponentStateSpeedParameter> parameters) {
    _speedParameters = std::move(parameters);
  }

 protected:
  void ActivateCurrentState() override;
  void OnActivationComplete() override;
  void DeactivateCurrentState() override;

 private:
  void RunComplete();
  void MoveBackpackToLevelResources();
  void RefreshResultSpeedBonus();
  void OnBonusEvent(const Bonuses::BonusEvent& event);
  void SetAnimatorFloat(const std::string& parameter, float value) const;

  std::string _animatorBackpackParameter;
  std::string _animatorVelocityXParameter;
  std::string _animatorVelocityYParameter;
  std::string _animatorSpeedBonusParameter;
  std::vector<RunnerComponentStateSpeedParameter> _speedParameters;
  std::vector<Resources::ResourceValue> _backpack;
  bool _running = false;
  engine::Ref<NavGraph::NavGraphAgent> _agent;
  engine::Ref<engine::Animator> _animator;
  std::set<std::string> _animatorParametersForTags;
  float _resultSpeedBonus = 1.0f;
  bool _listeningForBonuses = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Runner

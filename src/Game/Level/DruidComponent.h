#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Level::Creatures {
class BeholderTarget;
}

namespace Level {

// A druid that turns one unit at a time to stone. Its level object's authored states drive it:
// in "Processing" it gathers power for _processingTime seconds (DruidEvent Processing, then
// Update each frame), then turns "Fire" (DruidEvent Fire); once its object reports "Fired" it
// catches one target, starting from one drawn from the level's seeded random numbers, and goes
// back to "Idle". It aims at workers or at objects, as AttackWorkers says.
class DruidComponent : public engine::Behaviour {
 public:
  enum class GizbornMechanismState { Idle = 0, Processing = 1 };

  // Authored fields: AttackWorkers, _processingTime.
  static void Describe(engine::TypeDescription<DruidComponent>& d);

  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnFrame() override;

  GizbornMechanismState State() const { return _state; }
  ::Vantor::Game::LevelObject::LevelObject* Gizborn() const { return _gizborn.Get(); }
  float Ratio() const { return _processingTime > 0.0f ? _currentStateTime / _processingTime : 1.0f; }
  int CurrentTargetIndex() const { return _currentTargetIndex; }

  bool AttackWorkers = true;
  std::vector<engine::Ref<Creatures::BeholderTarget>> targets;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  bool AnyTarget() const;
  void CatchOne();
  bool InState(const char* state) const;
  void SetState(const char* state);

  float _processingTime = 3.0f;
  int _currentTargetIndex = 0;
  GizbornMechanismState _state = GizbornMechanismState::Idle;
  float _currentStateTime = 0.0f;
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _gizborn;
  bool _listening = false;
};

}  // namespace Level

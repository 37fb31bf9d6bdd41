#pragma once

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::NavGraph {
class NavGraphPoint;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Creatures {

class MouseTarget;

// A mouse that raids one pallet. Its walking is authored on its level object: from "RunToNextPoint"
// it runs to the pallet and reaches "RunFinished"; the mouse then stands "Ready" and eats goods that
// lie on the pallet (closer than 0.5 to the pallet point), turning "Eating" (the authored run home);
// back in "Idle" it rests idleTime seconds before the next raid. Goods set down while it stands
// "Ready" are eaten half a second later. The rest is longer on easy, shorter on hard, and
// slowingFactor times longer for a player whose equipment slows mice.
class Mouse : public engine::Behaviour {
 public:
  // How far from the pallet point goods may lie and still be eaten (they must lie closer).
  static constexpr float EatingDistance = 0.5f;

  // Authored fields: idleTime, slowingFactor, waypoint, slowableItemResource.
  static void Describe(engine::TypeDescription<Mouse>& d);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

  // The rest between raids as it now stands (after the difficulty, before the slowing).
  float IdleTime() const { return idleTime; }
  bool IsSlow() const { return isSlow; }

  float idleTime = 4.0f;
  float slowingFactor = 1.0f;
  engine::Ref<::Vantor::Game::NavGraph::NavGraphPoint> waypoint;
  const ::Vantor::Game::Resources::Resource* slowableItemResource = nullptr;
  engine::Ref<MouseTarget> target;
  bool isSlow = false;

 private:
  engine::Routine ScaleForDifficulty();
  engine::Routine EatSoon();
  engine::Routine EatWhenReady();
  engine::Routine RestThenRun();
  void OnResourceProduced(::Vantor::Game::NavGraph::NavGraphPoint* point);
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  MouseTarget* NearestTarget() const;
  void Eat();
  void SetState(const char* state);
  bool InState(const char* state) const;

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  int _producedKey = 0;
  engine::RoutineHandle _eating;
  engine::RoutineHandle _resting;
  bool _listening = false;
  bool _scaled = false;
};

}  // namespace Level::Creatures

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Creatures {

// A chess pawn that walks its waypoints in order. Only the next waypoint is shown (the pawn's
// authored walk heads for it); on arriving ("RunFinished") the pawn takes it away and waits
// ("Idle") for the next, attacks ("Attack") at a waypoint marked PawnsTarget, and after the last
// one stands "Ready" and sets targetObject to targetState.
class ChessPawn : public engine::Behaviour {
 public:
  // Authored fields: waypoints (at least one), targetObject, targetState (optional).
  static void Describe(engine::TypeDescription<ChessPawn>& d);

  void OnEnabled() override;
  void OnDisabled() override;

  size_t Remaining() const { return waypointsQueue.size(); }

  std::vector<engine::Ref<engine::SceneObject>> waypoints;
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> targetObject;
  std::string targetState;
  std::deque<engine::Ref<engine::SceneObject>> waypointsQueue;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  void Arrived();
  void SetState(const char* state);

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  bool _listening = false;
};

}  // namespace Level::Creatures

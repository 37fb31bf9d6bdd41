/*
 * Leads a pawn along a queue of waypoints by switching scene objects on and off. OnEnabled fills
 * waypointsQueue from the authored list, and from then on the front of the queue is the waypoint
 * being walked to. When the level object turns "RunFinished", Arrived takes the front off and
 * chooses the next state. The walk itself is not done here; this code just answers its end.
 */
#include "Game/Level/Creatures/ChessPawn.h"

#include "Game/Level/Creatures/PawnsTarget.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

void ChessPawn::Describe(engine::TypeDescription<ChessPawn>& d) {
  d.Field("waypoints", &ChessPawn::waypoints);
  d.Optional("targetObject", &ChessPawn::targetObject);
  d.Optional("targetState", &ChessPawn::targetState);
  d.Check([](const ChessPawn& pawn, const engine::ReadContext& where) {
    if (pawn.waypoints.empty()) where.At("waypoints").Error("a chess pawn needs at least one waypoint");
    for (size_t i = 0; i < pawn.waypoints.size(); ++i) {
      if (!pawn.waypoints[i]) where.At("waypoints").At(i).Error("no waypoint");
    }
  });
}

void ChessPawn::OnEnabled() {
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  // Enabling starts the route over with the waypoints that still exist.
  waypointsQueue.clear();
  for (const auto& waypoint : waypoints) {
    if (!waypoint) continue;
    waypointsQueue.push_back(waypoint);
    waypoint->SetActive(false);
  }
  // Done after the loop, so that a front waypoint listed twice is not hidden again by its second
  // entry.
  if (!waypointsQueue.empty()) waypointsQueue.front()->SetActive(true);
  if (_listening) return;
  EventManager::Instance()->AddEventListener<LevelObjectEvent, &ChessPawn::OnLevelObjectEvent>(this);
  _listening = true;
}

void ChessPawn::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelObjectEvent, &ChessPawn::OnLevelObjectEvent>(this);
}

void ChessPawn::SetState(const char* state) {
  if (_levelObject) _levelObject->SetCurrentStateName(state);
}

void ChessPawn::OnLevelObjectEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || !_levelObject || event.Target() != _levelObject.Get()) return;
  if (_levelObject->CurrentStateName() == "RunFinished") Arrived();
}

void ChessPawn::Arrived() {
  // Waypoints taken away by something else no longer count.
  while (!waypointsQueue.empty() && !waypointsQueue.front()) waypointsQueue.pop_front();
  if (waypointsQueue.empty()) {
    engine::Log::Warning(GetSceneObject().Name() + ": the chess pawn arrived with no waypoint left");
    return;
  }
  engine::SceneObject* reached = waypointsQueue.front().Get();
  waypointsQueue.pop_front();
  // A PawnsTarget waypoint is left standing and the next one is not shown; the rest of the queue
  // waits for another "RunFinished".
  if (reached->GetComponent<PawnsTarget>()) {
    SetState("Attack");
    return;
  }
  // With plain waypoints A and B, reaching A destroys it, shows B and sets "Idle"; reaching B
  // empties the queue and sets "Ready".
  GetSceneObject().GetWorld().Destroy(reached);
  while (!waypointsQueue.empty() && !waypointsQueue.front()) waypointsQueue.pop_front();
  if (!waypointsQueue.empty()) {
    // Shown before "Idle" is set, so that whatever reacts to that state finds the next waypoint
    // active.
    waypointsQueue.front()->SetActive(true);
    SetState("Idle");
    return;
  }
  SetState("Ready");
  if (targetObject) targetObject->SetCurrentStateName(targetState);
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::ChessPawn, "ChessPawn")

/*
 * Counts towards a trigger when a unit's agent can reach a tagged place on the navigation graph.
 * The constructor resolves the agent and the tagged points once; after that Start and each event
 * run the same check, which asks the graph for a route from the agent to each point in turn.
 */
#include "Vantor/Game/NavGraph/NavGraphAgentTriggerHandler.h"

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/NavGraph/NavGraphAgentTrigger.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Vantor::Game::NavGraph {

NavGraphAgentTriggerHandler::NavGraphAgentTriggerHandler(int neededCount, NavGraphEventType eventType,
                                                         const NavGraphAgentTrigger* trigger,
                                                         LevelObject::LevelObject* targetLevelObject)
    : TriggerWithLevelObjectHandler(neededCount, eventType, trigger, targetLevelObject) {
  // Without an owner (a target type other than TriggerOwner) there is no agent and nothing to check.
  if (!targetLevelObject) return;
  _navGraphAgent = targetLevelObject->GetSceneObject().GetComponent<NavGraphAgent>();
  engine::World& world = targetLevelObject->GetSceneObject().GetWorld();
  for (engine::SceneObject* object : world.FindObjectsWithTag(trigger->TargetPointTag())) {
    _navGraphPoints.emplace_back(object->GetComponent<NavGraphPoint>());
  }
}

void NavGraphAgentTriggerHandler::Start() {
  TriggerWithLevelObjectHandler::Start();
  // Checking right away lets a place that is already reachable count without waiting for an event.
  // The base Start runs first because the count may rise here.
  CheckPath();
}

void NavGraphAgentTriggerHandler::OnEvent(const NavGraphEvent&) { CheckPath(); }

void NavGraphAgentTriggerHandler::CheckPath() {
  NavGraphAgent* agent = _navGraphAgent.Get();
  NavGraph* graph = NavGraph::ExistingInstance();
  if (!agent || !graph) return;
  for (const engine::Ref<NavGraphPoint>& entry : _navGraphPoints) {
    const NavGraphPoint* point = entry.Get();
    if (!point) continue;
    // The agent serves as the start map and the point's crossed edges as the goal. A result below
    // NoRoute means reachable, and returning at once keeps two reachable points from counting
    // twice.
    if (graph->GetPath(*agent, point->AffectedEdges(), nullptr, false) < NavGraph::NoRoute) {
      IncreaseCount();
      return;
    }
  }
}

}  // namespace Vantor::Game::NavGraph

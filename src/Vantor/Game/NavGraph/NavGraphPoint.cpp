#include "Vantor/Game/NavGraph/NavGraphPoint.h"

#include "Vantor/Game/NavGraph/NavGraph.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

ENGINE_REGISTER_COMPONENT(Vantor::Game::NavGraph::NavGraphPoint, "NavGraphPoint")

namespace Vantor::Game::NavGraph {

void NavGraphPoint::Describe(engine::TypeDescription<NavGraphPoint>& d) {
  d.Optional("center", &NavGraphPoint::_center);
  d.Field("radius", &NavGraphPoint::_radius);
  d.Optional("obstacle", &NavGraphPoint::_obstacle);
}

engine::Vector2 NavGraphPoint::WorldCenter() const {
  const engine::Vector3 position = GetTransform().Position();
  return engine::Vector2{position.x, position.y} + _center;
}

void NavGraphPoint::OnCreated() { _affectedEdges.Clear(); }

void NavGraphPoint::OnEnabled() {
  if (!GetSceneObject().GetWorld().IsPlaying()) return;
  if (NavGraph* graph = NavGraph::Instance()) {
    graph->AddPoint(*this);
    // The registration has taken in the position; only later moves call for another.
    GetTransform().SetHasChanged(false);
  }
}

void NavGraphPoint::OnFrame() {
  engine::Transform& transform = GetTransform();
  if (!transform.HasChanged()) return;
  transform.SetHasChanged(false);
  if (NavGraph* graph = NavGraph::ExistingInstance()) {
    graph->RemovePoint(*this);
    graph->AddPoint(*this);
  }
}

// Disabling never raises a graph: during teardown, or with no graph in the scene, there is nothing
// to take the point out of.
void NavGraphPoint::OnDisabled() {
  if (NavGraph* graph = NavGraph::ExistingInstance()) graph->RemovePoint(*this);
}

}  // namespace Vantor::Game::NavGraph

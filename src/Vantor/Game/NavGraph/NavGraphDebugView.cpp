/*
 * Draws the navigation graph over the level as flat quads. Enabling adds the view to its world's
 * render registry and disabling takes it out; a key press flips the shown flag that both drawing
 * and visibility read. Each draw rebuilds the picture from the live graph in world units, then
 * maps every corner to pixels, so nothing is cached between frames. Quads are filled in the order
 * they were added, which puts agents on top of points, vertices and edges.
 */
#include "Vantor/Game/NavGraph/NavGraphDebugView.h"

#include <cmath>
#include <numbers>

#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphAgent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/NavGraph/NavGraphSettings.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SortingLayers.h"

ENGINE_REGISTER_COMPONENT(Vantor::Game::NavGraph::NavGraphDebugView, "NavGraphDebugView")

namespace Vantor::Game::NavGraph {

using engine::Vector2;

namespace {
constexpr int kCircleSegments = 24;

// A line as a quad `width` wide.
NavGraphDebugView::WorldQuad Line(Vector2 a, Vector2 b, float width, engine::Color color) {
  // The side vector is the direction turned a quarter counter-clockwise and scaled to half the
  // width. From (0, 0) to (4, 0) with width 0.2 it is (0, 0.1), giving corners (0, -0.1), (4,
  // -0.1), (4, 0.1) and (0, 0.1).
  const Vector2 along = (b - a).Normalized();
  const Vector2 side = Vector2{-along.y, along.x} * (width * 0.5f);
  return {{a - side, b - side, b + side, a + side}, color};
}

NavGraphDebugView::WorldQuad Square(Vector2 center, float size, engine::Color color) {
  const float h = size * 0.5f;
  return {{center + Vector2{-h, -h}, center + Vector2{h, -h}, center + Vector2{h, h}, center + Vector2{-h, h}}, color};
}
}  // namespace

void NavGraphDebugView::OnEnabled() {
  // The layer is chosen before registering, and read again on each enable; "Default" stands in
  // when no layer names exist.
  const std::vector<std::string> layers = engine::SortingLayers::Names();
  _sortingLayer = layers.empty() ? std::string("Default") : layers.back();
  engine::RenderRegistry::Of(GetSceneObject().GetWorld()).Add(*this);
}

void NavGraphDebugView::OnDisabled() { engine::RenderRegistry::Of(GetSceneObject().GetWorld()).Remove(*this); }

void NavGraphDebugView::Draw(engine::DrawContext& context, const engine::Camera& camera) {
  const float w = static_cast<float>(context.Width());
  const float h = static_cast<float>(context.Height());
  Draw(context, [&](engine::Vector2 p) { return camera.WorldToPixel(p, w, h); });
}

void NavGraphDebugView::OnFrame() {
  if (engine::Input::GetKeyDown(ToggleKey)) _shown = !_shown;
}

std::vector<NavGraphDebugView::WorldQuad> NavGraphDebugView::BuildPicture() const {
  std::vector<WorldQuad> picture;
  const NavGraph* graph = NavGraph::ExistingInstance();
  if (!graph) return picture;
  const NavGraphSettings& settings = NavGraphSettings::Instance();
  const float vertexSize = settings.VertexEditorSize();
  const float lineWidth = vertexSize * 0.25f;

  const auto& vertices = graph->Vertices();
  for (int e = 0; e < graph->EdgeCount(); ++e) {
    // An unusable edge loses its line and its obstacle squares, but its end vertices are still
    // drawn by the loop over all vertices below.
    if (!graph->EdgeUsable(e)) continue;
    const NavGraph::Edge& edge = graph->Edges()[static_cast<size_t>(e)];
    const Vector2 a = vertices[static_cast<size_t>(edge.Vertex1())];
    const Vector2 b = vertices[static_cast<size_t>(edge.Vertex2())];
    picture.push_back(Line(a, b, lineWidth, settings.NormalGizmoColor()));
    // Obstacles are stored as parameters along the edge, so each is turned into a world position
    // first.
    for (const float t : edge.Obstacles()) {
      picture.push_back(Square(graph->PointOnEdge(e, t), vertexSize, settings.ObstacleGizmoPointColor()));
    }
  }
  for (const Vector2& vertex : vertices) picture.push_back(Square(vertex, vertexSize, settings.NormalEditorColor()));

  const engine::World& world = graph->GetSceneObject().GetWorld();
  for (const NavGraphPoint* point : world.FindObjectsOfType<NavGraphPoint>()) {
    const engine::Color color = point->Obstacle() ? settings.ObstacleGizmoPointColor() : settings.PointGizmoColor();
    const Vector2 center = point->WorldCenter();
    // The circle is approximated by 24 chords of 15 degrees each. With radius 1 the first runs
    // from (1, 0) to about (0.97, 0.26), and the last ends at a full turn, closing the ring.
    for (int i = 0; i < kCircleSegments; ++i) {
      const float from = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
      const float to = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kCircleSegments;
      picture.push_back(Line(center + Vector2{std::cos(from), std::sin(from)} * point->Radius(),
                             center + Vector2{std::cos(to), std::sin(to)} * point->Radius(), lineWidth, color));
    }
  }
  for (const NavGraphAgent* agent : world.FindObjectsOfType<NavGraphAgent>()) {
    const engine::Vector3 position = agent->GetTransform().Position();
    // The square marks the agent's reference point on the graph, not the object's own position.
    picture.push_back(Square(Vector2{position.x, position.y} + agent->Center(), vertexSize, settings.AgentColor()));
  }
  return picture;
}

void NavGraphDebugView::Draw(engine::DrawContext& context,
                             const std::function<Vector2(Vector2)>& worldToPixel) const {
  // This overload can be called directly with another mapping, without going through Visible(), so
  // it tests the flag itself and skips building the picture.
  if (!_shown) return;
  for (const WorldQuad& quad : BuildPicture()) {
    context.FillQuad({worldToPixel(quad.corners[0]), worldToPixel(quad.corners[1]), worldToPixel(quad.corners[2]),
                      worldToPixel(quad.corners[3])},
                     quad.color);
  }
}

}  // namespace Vantor::Game::NavGraph

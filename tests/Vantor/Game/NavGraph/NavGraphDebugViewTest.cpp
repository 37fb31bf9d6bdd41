/*
 * Checks the debug picture of a navigation graph by drawing it into a context that records filled
 * quads instead of painting them. The first test scripts key presses through a headless backend,
 * steps the world until the view toggles, and then examines the number, order and colours of the
 * fills. The second goes through the render pass with a camera and checks that the view has to be
 * both shown and enabled to appear.
 */
#include "Vantor/Game/NavGraph/NavGraphDebugView.h"

#include <gtest/gtest.h>

#include <vector>

#include "Vantor/Game/NavGraph/NavGraphSettings.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/InputScript.h"
#include "engine/render/DrawContext.h"
#include "support/NavGraphScene.h"

namespace {

using Vantor::Game::NavGraph::NavGraphDebugView;
using Vantor::Game::NavGraph::NavGraphSettings;
using support::NavGraphScene;

// Keeps the quads it is asked to fill.
class RecordingContext : public engine::DrawContext {
 public:
  int Width() const override { return 800; }
  int Height() const override { return 600; }
  void DrawSprite(const engine::Sprite&, const engine::Quad&, engine::Color, engine::Rect) override {}
  // Fills are stored in call order, which lets the tests tell what was drawn first and last. The
  // other drawing calls are dropped, so sprites and text never reach the counts.
  void FillQuad(const engine::Quad& quad, engine::Color color) override { filled.push_back({quad, color}); }
  engine::Vector2 MeasureText(const std::string&, const engine::Font&, int, bool) override { return {}; }
  void DrawText(const std::string&, const engine::Font&, int, bool, engine::Vector2, engine::Color) override {}
  void PushClip(engine::Rect) override {}
  void PopClip() override {}

  struct Fill {
    engine::Quad quad;
    engine::Color color;
  };
  std::vector<Fill> filled;
};

TEST(NavGraphDebugViewTest, TheKeyTogglesAPictureOfEdgesVerticesPlacesObstaclesAndAgents) {
  std::vector<std::string> errors;
  auto script = engine::InputScript::Parse(R"([{"frame": 1, "key": "F3"}, {"frame": 4, "key": "F3"}])", "keys", errors);
  ASSERT_TRUE(script);
  engine::HeadlessBackend backend;  // outlives the world
  backend.SetScript(*script);
  NavGraphScene scene;
  scene.world.SetBackend(&backend);
  scene.SetGraph({{0, 0}, {4, 0}, {4, 4}}, {{0, 1}, {1, 2}});
  // Crosses e0 at x 1.5 and 2.5, hence two obstacle spots. The next point is no obstacle and adds
  // just its circle.
  scene.AddPoint({2, 0}, 0.5f, true);  // blocks e0 at two spots
  scene.AddPoint({4, 2}, 0.5f);
  scene.AddAgent({1, 0});
  auto* view = scene.world.CreateObject("Debug")->AddComponent<NavGraphDebugView>();

  RecordingContext context;
  // 100 pixels per world unit with no offset, so the edge from x 0 to x 4 ends at pixel 400.
  auto toPixels = [](engine::Vector2 p) { return engine::Vector2{p.x * 100.0f, p.y * 100.0f}; };
  view->Draw(context, toPixels);
  EXPECT_TRUE(context.filled.empty());  // hidden until the key is pressed

  // Stops at the first step after which the view is shown, so the test does not depend on exactly
  // when a scripted key takes effect.
  for (int frame = 0; frame < 3 && !view->Shown(); ++frame) scene.world.Step();
  ASSERT_TRUE(view->Shown());
  view->Draw(context, toPixels);
  // 2 edges, 2 obstacle spots, 3 vertices, 2 circles of 24 segments, 1 agent.
  ASSERT_EQ(context.filled.size(), 2u + 2u + 3u + 48u + 1u);
  const NavGraphSettings& settings = NavGraphSettings::Instance();
  EXPECT_EQ(context.filled[0].color, settings.NormalGizmoColor());
  // The second fill is already an obstacle spot, so the spots on an edge come before the next
  // edge.
  EXPECT_EQ(context.filled[1].color, settings.ObstacleGizmoPointColor());
  // The first edge runs from (0, 0) to (400, 0) in pixels, as a thin quad.
  EXPECT_FLOAT_EQ(context.filled[0].quad[0].x, 0.0f);
  EXPECT_FLOAT_EQ(context.filled[0].quad[1].x, 400.0f);
  // Corners 0 and 1 run along the edge and corner 3 lies across from corner 0, so this difference
  // is the line's thickness.
  EXPECT_LT(context.filled[0].quad[3].y - context.filled[0].quad[0].y, 5.0f);
  EXPECT_EQ(context.filled.back().color, settings.AgentColor());

  // At least one step has been taken before, so four more pass the second press at frame 4.
  for (int frame = 0; frame < 4; ++frame) scene.world.Step();
  EXPECT_FALSE(view->Shown());  // pressed again
}

}  // namespace

#include "engine/render/Camera.h"
#include "engine/render/RenderPass.h"

namespace {

TEST(NavGraphDebugViewTest, TheFramesDrawPassDrawsTheShownViewThroughEachCamera) {
  NavGraphScene scene;
  scene.SetGraph({{0, 0}, {4, 0}}, {{0, 1}});
  scene.world.CreateObject("Camera")->AddComponent<engine::Camera>();
  auto* view = scene.world.CreateObject("Debug")->AddComponent<NavGraphDebugView>();
  const auto edgeColor = NavGraphSettings::Instance().NormalGizmoColor();
  // Counts fills by the edge colour, which works whatever pixel positions the camera produces.
  // Each call uses a new context, so fills from earlier draws are not counted again.
  auto edgesDrawn = [&] {
    RecordingContext context;
    engine::RenderPass::Draw(scene.world, context);
    int count = 0;
    for (const auto& fill : context.filled) count += fill.color == edgeColor ? 1 : 0;
    return count;
  };
  EXPECT_EQ(edgesDrawn(), 0);
  view->SetShown(true);
  EXPECT_EQ(edgesDrawn(), 1);
  // The view was never hidden again, so the empty result comes from disabling the component alone.
  view->SetEnabled(false);
  EXPECT_EQ(edgesDrawn(), 0);
}

}  // namespace

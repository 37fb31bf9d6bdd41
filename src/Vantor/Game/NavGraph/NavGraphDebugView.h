#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderable.h"
#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine {
class DrawContext;
}

namespace Vantor::Game::NavGraph {

// A designer's view of the scene's navigation graph, switched on and off with a key (F3): edges,
// vertices, places (circles) and obstacles with the spots they block, and agents, in the authoring
// colours of NavGraphSettings. It builds its picture in world units; drawing maps it to the target.
class NavGraphDebugView : public engine::Behaviour, public engine::Renderable {
 public:
  static constexpr const char* ToggleKey = "F3";

  // A filled quad in world units, corners counter-clockwise.
  struct WorldQuad {
    std::array<engine::Vector2, 4> corners;
    engine::Color color;
  };

  bool Shown() const { return _shown; }
  void SetShown(bool shown) { _shown = shown; }

  void OnFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Drawn over the level, in the last sorting layer's top order, by every camera.
  const std::string& SortingLayer() const override { return _sortingLayer; }
  int SortingOrder() const override { return 1 << 30; }
  long long CreationOrder() const override { return _creationOrder; }
  bool Visible() const override { return _shown && IsActiveAndEnabled(); }
  void Draw(engine::DrawContext& context, const engine::Camera& camera) override;

  // The picture of the graph as it stands: empty when there is no graph.
  std::vector<WorldQuad> BuildPicture() const;
  // Draws the picture, if shown, with `worldToPixel` mapping world units to target pixels.
  void Draw(engine::DrawContext& context, const std::function<engine::Vector2(engine::Vector2)>& worldToPixel) const;

 private:
  bool _shown = false;
  long long _creationOrder = engine::NextCreationOrder();
  std::string _sortingLayer = "Default";
};

}  // namespace Vantor::Game::NavGraph

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine {
class DrawContext;
}

namespace Vantor::Game::NavGraph {

// A designer's view of the scene's navigation graph, switched on and off with a key (F3): edges,
// vertices, places (circles) and obstacles with the spots they block, and agents, in the authoring
// colours of NavGraphSettings. It builds its picture in world units; drawing maps it to the target.
class NavGraphDebugView : public engine::Behaviour {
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

  // The picture of the graph as it stands: empty when there is no graph.
  std::vector<WorldQuad> BuildPicture() const;
  // Draws the picture, if shown, with `worldToPixel` mapping world units to target pixels.
  void Draw(engine::DrawContext& context, const std::function<engine::Vector2(engine::Vector2)>& worldToPixel) const;

 private:
  bool _shown = false;
};

}  // namespace Vantor::Game::NavGraph

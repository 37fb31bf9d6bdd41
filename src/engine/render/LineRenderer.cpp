/*
 * Draws a line as separate filled quads, one for each pair of neighbouring points. The quad's
 * corners are worked out in world units and only then mapped to pixels, so the width scales with
 * the camera's view. Only x and y of the points are used.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"

namespace engine {

void LineRenderer::Describe(TypeDescription<LineRenderer>& d) {
  d.Base<Renderer>();
  d.Optional("positions", &LineRenderer::_positions);
  d.Optional("width", &LineRenderer::_width);
  d.Optional("color", &LineRenderer::_color);
}

// A negative count empties the line; a smaller one drops points from the end.
void LineRenderer::SetPositionCount(int count) { _positions.resize(count > 0 ? static_cast<size_t>(count) : 0u); }

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= PositionCount()) return;
  _positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(DrawContext& context, const Camera& camera) {
  const auto width = static_cast<float>(context.Width());
  const auto height = static_cast<float>(context.Height());
  const float half = _width * 0.5f;
  // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty line.
  for (size_t i = 0; i + 1 < _positions.size(); ++i) {
    const Vector2 from{_positions[i].x, _positions[i].y};
    const Vector2 to{_positions[i + 1].x, _positions[i + 1].y};
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two equal points give no direction, and the division below would be by zero.
    if (length <= 0.0f) continue;
    // The band's sides lie half the width either side of the stretch, square to it.
    const Vector2 side{-dy / length * half, dx / length * half};
    // The corners go round the band in order. From (0, 0) to (2, 0) with width 1, side is (0, 0.5)
    // and the corners are (0, -0.5), (2, -0.5), (2, 0.5) and (0, 0.5).
    const Quad quad{camera.WorldToPixel({from.x - side.x, from.y - side.y}, width, height),
                    camera.WorldToPixel({to.x - side.x, to.y - side.y}, width, height),
                    camera.WorldToPixel({to.x + side.x, to.y + side.y}, width, height),
                    camera.WorldToPixel({from.x + side.x, from.y + side.y}, width, height)};
    context.FillQuad(quad, _color);
  }
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::LineRenderer, "LineRenderer")

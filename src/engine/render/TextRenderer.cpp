/*
 * Draws a line of text at its object's position, scaled by the camera in use. Draw() projects the
 * object's position to pixels, derives a pixel font size from the world size, measures the text at
 * that size, then shifts it for its alignment. Describe() binds the content keys to the fields.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"

namespace engine {

void TextRenderer::Describe(TypeDescription<TextRenderer>& d) {
  d.Base<Renderer>();
  d.Optional("text", &TextRenderer::_text);
  d.Optional("font", &TextRenderer::_font);
  d.Optional("size", &TextRenderer::_size);
  d.Optional("color", &TextRenderer::_color);
  d.Optional("bold", &TextRenderer::_bold);
  d.Optional("alignment", &TextRenderer::_alignment);
}

bool TextRenderer::Visible() const { return !_text.empty() && _size > 0.0f && _color.a > 0.0f && Renderer::Visible(); }

void TextRenderer::Draw(DrawContext& context, const Camera& camera) {
  const auto width = static_cast<float>(context.Width());
  const auto height = static_cast<float>(context.Height());
  const Vector3 position = GetTransform().Position();
  const Vector2 anchor = camera.WorldToPixel({position.x, position.y}, width, height);
  // Projecting a second point one scaled text height above the anchor lets the camera decide the
  // scale: if the two land 40 pixels apart, the font is drawn at 40 pixels.
  const Vector2 above = camera.WorldToPixel({position.x, position.y + _size * GetTransform().LossyScale().y}, width, height);
  // The absolute value makes the size independent of which way pixel y runs, and of a negative
  // vertical scale.
  const int pixelSize = static_cast<int>(std::lround(std::fabs(above.y - anchor.y)));
  // Text that rounds to zero pixels, below half a pixel high, is skipped before anything is
  // measured.
  if (pixelSize <= 0) return;
  const Font& font = GetFont();
  const Vector2 extent = context.MeasureText(_text, font, pixelSize, _bold);
  float left = anchor.x;
  // With the anchor at x 200 and text 80 pixels wide, Center starts at 160 and Right at 120; Left
  // keeps 200.
  if (_alignment == TextAlignment::Center) left -= extent.x * 0.5f;
  if (_alignment == TextAlignment::Right) left -= extent.x;
  context.DrawText(_text, font, pixelSize, _bold, {std::round(left), std::round(anchor.y + extent.y * 0.5f)}, _color);
}

}  // namespace engine

ENGINE_REGISTER_ENUM(engine::TextAlignment, "TextAlignment",
                     {{"Left", engine::TextAlignment::Left},
                      {"Center", engine::TextAlignment::Center},
                      {"Right", engine::TextAlignment::Right}})
ENGINE_REGISTER_COMPONENT(engine::TextRenderer, "TextRenderer")

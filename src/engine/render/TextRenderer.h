#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// One line of text in the world, at its object's position (the middle of the line's height; the
// alignment says whether the position is the line's left end, centre or right end). `size` is the
// font's size in world units, times the object's vertical scale; rotation is not applied.
//
//   {"type": "TextRenderer", "text": "3", "font": "fonts/Title", "size": 0.4, "color": "#FFFFFFFF",
//    "bold": true, "alignment": "Center", "sortingLayer": "Effects", "sortingOrder": 0}
//
// Without a font it draws in Font::Default().
class TextRenderer : public Renderer {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  const Font& GetFont() const { return _font ? *_font : Font::Default(); }
  void SetFont(const Font* font) { _font = font; }
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

  bool Visible() const override;
  void Draw(DrawContext& context, const Camera& camera) override;

  static void Describe(TypeDescription<TextRenderer>& d);

 private:
  std::string _text;
  const Font* _font = nullptr;
  float _size = 0.5f;
  Color _color{};
  bool _bold = false;
  TextAlignment _alignment = TextAlignment::Center;
};

}  // namespace engine

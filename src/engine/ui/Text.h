#pragma once

#include <string>
#include <vector>

#include "engine/content/TypeDescription.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteSet.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
namespace ui {

// Text in its element's rectangle:
//
//   {"type": "Text", "text": "<color=#C81200>-3</color><sprite=\"Wood\" index=0>", "font": "fonts/Main",
//    "fontSize": 36, "alignment": "MiddleCenter", "wrap": true, "richText": true, "bold": false,
//    "lineSpacing": 1, "spriteSet": "spritesets/Resources", "color": "#FFFFFFFF"}
//
// `fontSize` is in canvas units (pixels of the reference resolution). Lines break at "\n" and, with
// `wrap`, between words that would overflow the rectangle's width (a word longer than the width
// stands alone on its line). With `richText` the markup of RichText applies; an inline picture is
// as high as a line and keeps its sprite's proportions. `<sprite="name" index=N>` takes the
// sprite named "name" in the text's `spriteSet`, or else the N-th sprite of the sprite set whose
// asset name is "name"; `<sprite=N>` the N-th of the text's set. Without a font it draws in
// Font::Default().
//
// A text that would not fit its rectangle at its font size (a long word, more lines than the box
// holds, a translation longer than the text it replaces) is drawn smaller, down to
// MinimumFitScale of its size, so that it never runs over what lies beside it.
class Text : public Graphic {
 public:
  static void Describe(TypeDescription<Text>& d);

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  const Font& GetFont() const { return _font ? *_font : Font::Default(); }
  void SetFont(const Font* font) { _font = font; }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
  bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  bool RichTextEnabled() const { return _richText; }
  void SetRichTextEnabled(bool enabled) { _richText = enabled; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  const SpriteSet* GetSpriteSet() const { return _spriteSet; }
  void SetSpriteSet(const SpriteSet* set) { _spriteSet = set; }

  // What an input field marks on its text while it is edited: a highlight behind the whole text
  // (all of it selected) and a caret after its end, as high as a line and in the text's colour (at
  // the aligned start of the line when the text is empty).
  struct EditMarks {
    bool caret = false;
    bool highlight = false;
    Color highlightColor{};
    constexpr bool operator==(const EditMarks&) const = default;
  };
  const EditMarks& GetEditMarks() const { return _editMarks; }
  void SetEditMarks(const EditMarks& marks) { _editMarks = marks; }

  // The runs the text shows (the markup read, or the whole text as one run).
  std::vector<RichTextRun> Runs() const;
  // The sprite an inline picture run shows, or null.
  const Sprite* ResolveSprite(const RichTextRun& run) const;

  // One placed piece of a laid-out text, in target pixels.
  struct Piece {
    RichTextRun run;     // the text (or picture) and its style
    Vector2 topLeft;     // of its box
    Vector2 size;
  };
  // Lays the text out for a box of that pixel size at that pixel font size, boxes relative to the
  // box's top-left corner (y grows downwards).
  std::vector<Piece> Layout(DrawContext& context, float pixelSize, Vector2 box) const;
  // Whether the text laid out at that pixel size stays inside a box of that pixel size.
  bool Fits(DrawContext& context, float pixelSize, Vector2 box) const;
  // The pixel size the text is drawn at in that box: `pixelSize`, or less when that does not fit.
  float FittedPixelSize(DrawContext& context, float pixelSize, Vector2 box) const;
  static constexpr float MinimumFitScale = 0.5f;

 protected:
  void OnDraw(DrawContext& context, const CanvasPixels& pixels) override;

 private:
  float LineHeight(DrawContext& context, int px) const;
  void DrawEditMarks(DrawContext& context, const std::vector<Piece>& pieces, Vector2 topLeft, Vector2 box,
                     float pixelSize, Color color) const;

  std::string _text;
  const Font* _font = nullptr;
  float _fontSize = 36.0f;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wrap = true;
  bool _richText = true;
  bool _bold = false;
  float _lineSpacing = 1.0f;
  const SpriteSet* _spriteSet = nullptr;
  EditMarks _editMarks;
  // The last fitting worked out, kept while text, box and size stay the same (texts are drawn every
  // frame; they change rarely).
  mutable std::string _fitText;
  mutable Vector2 _fitBox{};
  mutable float _fitPixelSize = -1.0f;
  mutable float _fittedPixelSize = -1.0f;
  // The last layout, kept while nothing it depends on changes: a text is laid out once per change,
  // not once per frame.
  const std::vector<Piece>& CachedLayout(DrawContext& context, float pixelSize, Vector2 box) const;
  struct LayoutKey {
    const DrawContext* context = nullptr;
    const Font* font = nullptr;
    const SpriteSet* spriteSet = nullptr;
    float pixelSize = -1.0f;
    Vector2 box{};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1.0f;
    bool operator==(const LayoutKey&) const = default;
  };
  mutable LayoutKey _layoutKey;
  mutable std::string _layoutText;
  mutable bool _layoutKept = false;
  mutable std::vector<Piece> _layout;
};

}  // namespace ui
}  // namespace engine

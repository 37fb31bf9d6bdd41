/*
 * Lays out and draws a text with inline pictures, a highlight and a caret. Layout turns the runs
 * into words, measures them, breaks them into lines and merges neighbours of one style into
 * pieces. OnDraw finds the pixel area, shrinks the size until the text fits, takes the kept layout
 * for that size and draws the edit marks before the pieces. Pieces are measured from the box's top
 * left with y growing downwards, while the drawing pixels grow upwards, so drawing subtracts their
 * y.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {
namespace {
// A word, a run of spaces, a line break or a picture.
struct Word {
  RichTextRun run;
  bool space = false;
  bool lineBreak = false;
  // In pixels, filled in by Layout; a line break keeps 0.
  float width = 0.0f;
};

// "a  b" becomes "a", two spaces as one word, and "b". The end of a run ends a word too, so a line
// may break where the style changes inside a word. Cutting at single bytes cannot split a UTF-8
// character, because a space or line break byte never occurs inside a longer one.
std::vector<Word> SplitWords(const std::vector<RichTextRun>& runs) {
  std::vector<Word> words;
  for (const RichTextRun& run : runs) {
    if (run.isSprite) {
      words.push_back({run});
      continue;
    }
    size_t i = 0;
    while (i < run.text.size()) {
      char c = run.text[i];
      size_t j = i;
      Word word{run};
      if (c == '\n') {
        word.lineBreak = true;
        j = i + 1;
      } else if (c == ' ') {
        word.space = true;
        while (j < run.text.size() && run.text[j] == ' ') ++j;
      } else {
        while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') ++j;
      }
      word.run.text = run.text.substr(i, j - i);
      words.push_back(std::move(word));
      i = j;
    }
  }
  return words;
}

// Pictures never count as the same style, so each stays a piece of its own.
bool SameStyle(const RichTextRun& a, const RichTextRun& b) {
  return !a.isSprite && !b.isSprite && a.color == b.color && a.bold == b.bold;
}
}  // namespace

void Text::Describe(TypeDescription<Text>& d) {
  d.Base<Graphic>();
  d.Optional("text", &Text::_text);
  d.Optional("font", &Text::_font);
  d.Optional("fontSize", &Text::_fontSize);
  d.Optional("alignment", &Text::_alignment);
  d.Optional("wrap", &Text::_wrap);
  d.Optional("richText", &Text::_richText);
  d.Optional("bold", &Text::_bold);
  d.Optional("lineSpacing", &Text::_lineSpacing);
  d.Optional("spriteSet", &Text::_spriteSet);
}

std::vector<RichTextRun> Text::Runs() const {
  if (_richText) return RichText::Parse(_text);
  if (_text.empty()) return {};
  RichTextRun run;
  run.text = _text;
  return {run};
}

const Sprite* Text::ResolveSprite(const RichTextRun& run) const {
  if (!run.isSprite) return nullptr;
  // Without a name the index picks from the text's own set. A name is first looked up as a sprite
  // in that set, and only then as the name of a whole set, from which the index picks.
  if (run.spriteName.empty()) return _spriteSet ? _spriteSet->At(run.spriteIndex) : nullptr;
  if (_spriteSet) {
    if (const Sprite* named = _spriteSet->Find(run.spriteName)) return named;
  }
  const SpriteSet* set = SpriteSet::Named(run.spriteName);
  return set ? set->At(run.spriteIndex) : nullptr;
}

float Text::LineHeight(DrawContext& context, int px) const {
  // A fixed sample with a tall and a descending letter gives every line the same height, whatever
  // it contains; the pixel size is the lower bound before spacing is applied.
  return std::max(context.MeasureText("Ag", GetFont(), px, _bold).y, static_cast<float>(px)) * _lineSpacing;
}

std::vector<Text::Piece> Text::Layout(DrawContext& context, float pixelSize, Vector2 box) const {
  const Font& font = GetFont();
  // OnDraw rounds in the same way, so text is measured at the size it is drawn at.
  const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const float lineHeight = LineHeight(context, px);
  std::vector<Word> words = SplitWords(Runs());
  for (Word& word : words) {
    if (word.lineBreak) continue;
    if (word.run.isSprite) {
      const Sprite* sprite = ResolveSprite(word.run);
      Rect r = sprite ? sprite->PixelRect() : Rect{};
      // A picture is as high as the line and keeps its proportions: 64 by 32 at a line height of
      // 20 is 40 wide. A sprite that is not found takes up a square.
      word.width = r.height > 0.0f ? lineHeight * r.width / r.height : lineHeight;
    } else {
      word.width = context.MeasureText(word.run.text, font, px, _bold || word.run.bold).x;
    }
  }
  // Break into lines.
  std::vector<std::vector<Word>> lines(1);
  float width = 0.0f;
  for (Word& word : words) {
    if (word.lineBreak) {
      lines.emplace_back();
      width = 0.0f;
      continue;
    }
    // A word moves to a new line only when the current one already holds something, so a word
    // wider than the box stays on its line and sticks out. The small margin absorbs rounding in
    // the summed widths.
    if (_wrap && !word.space && !lines.back().empty() && width + word.width > box.x + 0.01f) {
      while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
      lines.emplace_back();
      width = 0.0f;
    }
    // Lines after an explicit break lose their leading spaces as well; the very first line keeps
    // them.
    if (word.space && lines.back().empty() && lines.size() > 1) continue;  // no leading space on a wrapped line
    lines.back().push_back(word);
    width += word.width;
  }
  // Place them.
  const Vector2 align = AnchorFractions(_alignment);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // A fraction of 1 means the top: a block of 40 in a box of 100 starts at 0 for 1, at 30 for 0.5
  // and at 60 for 0. A block higher than the box can start at a negative y.
  float y = (box.y - blockHeight) * (1.0f - align.y);
  std::vector<Piece> pieces;
  for (auto& line : lines) {
    while (!line.empty() && line.back().space) line.pop_back();
    float lineWidth = 0.0f;
    for (const Word& word : line) lineWidth += word.width;
    float x = (box.x - lineWidth) * align.x;
    for (const Word& word : line) {
      // Words of one line are given the very same y, so the exact comparison tells whether the
      // last piece is on this line.
      if (!pieces.empty() && SameStyle(pieces.back().run, word.run) && pieces.back().topLeft.y == y) {
        pieces.back().run.text += word.run.text;
        pieces.back().size.x += word.width;
      } else {
        pieces.push_back({word.run, {x, y}, {word.width, lineHeight}});
      }
      x += word.width;
    }
    y += lineHeight;
  }
  // Merged pieces are measured again as a whole (kerning across words).
  for (Piece& piece : pieces) {
    // Only the width is replaced; the pieces after it keep the x that came from the single words.
    if (!piece.run.isSprite) piece.size.x = context.MeasureText(piece.run.text, font, px, _bold || piece.run.bold).x;
  }
  return pieces;
}

bool Text::Fits(DrawContext& context, float pixelSize, Vector2 box) const {
  constexpr float kSlack = 0.5f;
  for (const Piece& piece : Layout(context, pixelSize, box)) {
    // The left and top edges need testing too, because centred, right or bottom aligned text that
    // is too large sticks out there.
    if (piece.topLeft.x < -kSlack || piece.topLeft.y < -kSlack || piece.topLeft.x + piece.size.x > box.x + kSlack ||
        piece.topLeft.y + piece.size.y > box.y + kSlack) {
      return false;
    }
  }
  return true;
}

float Text::FittedPixelSize(DrawContext& context, float pixelSize, Vector2 box) const {
  // A rectangle of no size is a point the text is placed at, not a box to fit.
  if (box.x <= 0.0f || box.y <= 0.0f || _text.empty()) return pixelSize;
  // One result is kept, for the last size, box and text; a kept size of 0 counts as none.
  if (_fittedPixelSize > 0.0f && _fitPixelSize == pixelSize && _fitBox.x == box.x && _fitBox.y == box.y &&
      _fitText == _text) {
    return _fittedPixelSize;
  }
  // The given size is tried first, then whole sizes below it: 20.4 is laid out at 20 and followed
  // by 19 and 18. The smallest size is returned without a test, so the text may still stick out at
  // that size.
  float size = pixelSize;
  // Whole pixel steps: the font is drawn at whole pixel sizes anyway.
  const float smallest = std::max(1.0f, std::floor(pixelSize * MinimumFitScale));
  while (size > smallest && !Fits(context, size, box)) size = std::max(smallest, std::round(size) - 1.0f);
  _fitText = _text;
  _fitBox = box;
  _fitPixelSize = pixelSize;
  _fittedPixelSize = size;
  return size;
}

const std::vector<Text::Piece>& Text::CachedLayout(DrawContext& context, float pixelSize, Vector2 box) const {
  // The key has to hold every input of Layout except the text, which is compared separately; a new
  // setting that affects the layout belongs here, or a stale layout would be drawn. The returned
  // reference shows the new pieces after the next rebuild.
  const LayoutKey key{&context, _font, _spriteSet, pixelSize, box, _alignment, _wrap, _richText, _bold, _lineSpacing};
  if (!_layoutKept || !(key == _layoutKey) || _layoutText != _text) {
    _layout = Layout(context, pixelSize, box);
    _layoutKey = key;
    _layoutText = _text;
    _layoutKept = true;
  }
  return _layout;
}

void Text::OnDraw(DrawContext& context, const CanvasPixels& pixels) {
  if (_text.empty() && !_editMarks.caret) return;
  const RectTransform& rect = GetRect();
  const Rect local = rect.LocalRect();
  const Transform& t = GetTransform();
  Vector2 a = t.TransformPoint(local.Min());
  Vector2 b = t.TransformPoint(local.Max());
  // The minimum and the absolute difference keep the area positive when a negative scale swaps the
  // two corners.
  Rect area = pixels.ToPixelRect({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  const float fullSize = _fontSize * pixels.PixelsPerUnit(t);
  if (fullSize < 1.0f) return;
  const float pixelSize = FittedPixelSize(context, fullSize, {area.width, area.height});
  const Color base = DrawColor();
  const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const Vector2 topLeft{area.x, area.y + area.height};
  const std::vector<Piece>& pieces = CachedLayout(context, pixelSize, {area.width, area.height});
  // Drawn first, so that the highlight lies behind the letters.
  DrawEditMarks(context, pieces, topLeft, {area.width, area.height}, pixelSize, base);
  for (const Piece& piece : pieces) {
    const Vector2 at{topLeft.x + piece.topLeft.x, topLeft.y - piece.topLeft.y};
    if (piece.run.isSprite) {
      if (const Sprite* sprite = ResolveSprite(piece.run)) {
        const float bottom = at.y - piece.size.y;
        Quad quad{Vector2{at.x, bottom}, {at.x + piece.size.x, bottom}, {at.x + piece.size.x, at.y}, {at.x, at.y}};
        // A picture keeps its own colours and takes only the alpha of the draw colour.
        context.DrawSprite(*sprite, quad, {1.0f, 1.0f, 1.0f, base.a});
      }
      continue;
    }
    Color color = base;
    if (piece.run.color) {
      // A run's colour replaces the text's own but is still multiplied by the tint and the draw
      // alpha: 0.5 in the markup with a draw alpha of 0.5 gives 0.25.
      color = {piece.run.color->r * Tint().r, piece.run.color->g * Tint().g, piece.run.color->b * Tint().b,
               piece.run.color->a * base.a};
    }
    context.DrawText(piece.run.text, GetFont(), px, _bold || piece.run.bold, at, color);
  }
}

void Text::DrawEditMarks(DrawContext& context, const std::vector<Piece>& pieces, Vector2 topLeft, Vector2 box,
                         float pixelSize, Color color) const {
  // A quad from its top-left corner, y growing downwards from `topLeft` like the pieces' boxes.
  auto fill = [&](Vector2 at, Vector2 size, Color fillColor) {
    const float left = topLeft.x + at.x;
    const float top = topLeft.y - at.y;
    context.FillQuad(Quad{Vector2{left, top - size.y}, {left + size.x, top - size.y}, {left + size.x, top}, {left, top}},
                     fillColor);
  };
  if (_editMarks.highlight) {
    for (const Piece& piece : pieces) fill(piece.topLeft, piece.size, _editMarks.highlightColor);
  }
  if (!_editMarks.caret) return;
  // A sixteenth of the text size, so 2 pixels at size 32, and never less than one pixel.
  const float caretWidth = std::max(1.0f, std::round(pixelSize / 16.0f));
  Vector2 at;
  float height = 0.0f;
  // Empty text, or text of spaces alone, leaves no pieces, so the caret stands where a single line
  // of no width would be aligned.
  if (pieces.empty()) {
    height = LineHeight(context, std::max(1, static_cast<int>(std::lround(pixelSize))));
    const Vector2 align = AnchorFractions(_alignment);
    at = {box.x * align.x, (box.y - height) * (1.0f - align.y)};
  } else {
    const Piece& last = pieces.back();
    at = {last.topLeft.x + last.size.x, last.topLeft.y};
    height = last.size.y;
    // The layout leaves out the spaces a line ends with; the caret goes after those just typed.
    const size_t end = _text.find_last_not_of(' ');
    // For "ab" followed by two spaces, the last other character is at index 1 and the two spaces
    // after it are measured. With markup the end of the raw string need not be the end of what is
    // shown, so this step is left out.
    if (!_richText && end != std::string::npos && end + 1 < _text.size()) {
      const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
      at.x += context.MeasureText(_text.substr(end + 1), GetFont(), px, _bold).x;
    }
  }
  fill(at, {caretWidth, height}, color);
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::Text, "Text")
ENGINE_REGISTER_METHOD(engine::ui::Text, "SetText", &engine::ui::Text::SetText)

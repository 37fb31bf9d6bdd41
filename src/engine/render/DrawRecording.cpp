/*
 * Keeps drawing calls as slots in one vector: each drawing method takes a slot from Next(), sets
 * its kind and fills in what that kind needs, and Play() turns the slots back into context calls.
 * Only the first _count slots belong to the recording; later ones are left from earlier use.
 * Sprites and fonts are held by pointer, so they must still exist when Play() runs.
 */
#include "engine/render/DrawRecording.h"

#include <algorithm>
#include <utility>

namespace engine {

void DrawRecording::Clear() {
  _count = 0;
  _breaks.clear();
}

// Resets everything but the kind, which each caller sets. Call equality compares all fields, so a
// stale font pointer left in a Fill slot would make two equal fills differ. The reference holds
// only until the next call, since emplace_back may move the slots.
DrawRecording::Call& DrawRecording::Next() {
  if (_count == _calls.size()) _calls.emplace_back();
  Call& call = _calls[_count++];
  call.sprite = nullptr;
  call.font = nullptr;
  call.quad = {};
  call.color = {};
  call.rect = {};
  call.at = {};
  call.pixelSize = 0;
  call.bold = false;
  call.text.clear();  // keeps its buffer
  return call;
}

void DrawRecording::Sprite(const engine::Sprite& sprite, const Quad& quad, Color tint, Rect uv, bool added) {
  Call& call = Next();
  call.kind = added ? Kind::Added : Kind::Sprite;
  call.sprite = &sprite;
  call.quad = quad;
  call.color = tint;
  call.rect = uv;
}

void DrawRecording::Fill(const Quad& quad, Color color) {
  Call& call = Next();
  call.kind = Kind::Fill;
  call.quad = quad;
  call.color = color;
}

void DrawRecording::Text(const std::string& utf8, const Font& font, int pixelSize, bool bold, Vector2 topLeft,
                         Color color) {
  Call& call = Next();
  call.kind = Kind::Text;
  call.font = &font;
  call.pixelSize = pixelSize;
  call.bold = bold;
  call.at = topLeft;
  call.color = color;
  call.text.assign(utf8);
}

void DrawRecording::PushClip(Rect rect) {
  Call& call = Next();
  call.kind = Kind::PushClip;
  call.rect = rect;
}

void DrawRecording::PopClip() { Next().kind = Kind::PopClip; }

void DrawRecording::Break() {
  // Skipping a repeated position keeps _breaks strictly rising, the order that the binary search
  // in CutAtOrBefore() relies on.
  if (_breaks.empty() || _breaks.back() != _count) _breaks.push_back(_count);
}

size_t DrawRecording::SameLeadingCalls(const DrawRecording& other) const {
  const size_t limit = std::min(_count, other._count);
  size_t same = 0;
  while (same < limit && _calls[same] == other._calls[same]) ++same;
  return same;
}

size_t DrawRecording::CutAtOrBefore(size_t calls) const {
  // With breaks 3, 7 and 12, asking for 8 finds 12 and steps back to 7; asking for 7 gives 7, and
  // asking for 2 gives 0.
  auto it = std::upper_bound(_breaks.begin(), _breaks.end(), calls);
  return it == _breaks.begin() ? 0 : *(it - 1);
}

void DrawRecording::Play(DrawContext& context, size_t from, size_t to) const {
  // An end past the recording is cut to its size, and a start at or past the end plays nothing.
  to = std::min(to, _count);
  for (size_t i = from; i < to; ++i) {
    const Call& call = _calls[i];
    switch (call.kind) {
      case Kind::Sprite: context.DrawSprite(*call.sprite, call.quad, call.color, call.rect); break;
      case Kind::Added: context.DrawSpriteAdded(*call.sprite, call.quad, call.color, call.rect); break;
      case Kind::Fill: context.FillQuad(call.quad, call.color); break;
      case Kind::Text:
        context.DrawText(call.text, *call.font, call.pixelSize, call.bold, call.at, call.color);
        break;
      case Kind::PushClip: context.PushClip(call.rect); break;
      case Kind::PopClip: context.PopClip(); break;
    }
  }
}

void DrawRecording::Swap(DrawRecording& other) noexcept {
  _calls.swap(other._calls);
  std::swap(_count, other._count);
  _breaks.swap(other._breaks);
}

}  // namespace engine

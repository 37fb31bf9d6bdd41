#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/DrawContext.h"

namespace engine {

// The drawing of part of a frame noted down instead of drawn: each call with its arguments, and the
// places between renderables where the drawing may be cut. Played back into a context it makes the
// same calls in the same order, so the same pixels. Two recordings are compared call by call to
// find how much of a frame's drawing came the same as the frame before. Noting down reuses the
// slots (and the texts' buffers) of earlier frames, so a recording of a known size allocates
// nothing.
class DrawRecording {
 public:
  void Clear();
  void Sprite(const engine::Sprite& sprite, const Quad& quad, Color tint, Rect uv, bool added);
  void Fill(const Quad& quad, Color color);
  void Text(const std::string& utf8, const Font& font, int pixelSize, bool bold, Vector2 topLeft, Color color);
  void PushClip(Rect rect);
  void PopClip();
  // A place after which the drawing may be cut (clips opened before it are closed again).
  void Break();

  size_t Size() const { return _count; }
  // The number of leading calls that are the same in both recordings.
  size_t SameLeadingCalls(const DrawRecording& other) const;
  // The last place to cut at or before `calls`; 0 when there is none.
  size_t CutAtOrBefore(size_t calls) const;
  // Makes calls [from, to) into `context`.
  void Play(DrawContext& context, size_t from, size_t to) const;

  void Swap(DrawRecording& other) noexcept;

 private:
  enum class Kind { Sprite, Added, Fill, Text, PushClip, PopClip };
  struct Call {
    Kind kind = Kind::Fill;
    const engine::Sprite* sprite = nullptr;
    const Font* font = nullptr;
    Quad quad{};
    Color color{};
    Rect rect{};  // the sprite's part, or the clip
    Vector2 at{};
    int pixelSize = 0;
    bool bold = false;
    std::string text;
    bool operator==(const Call&) const = default;
  };
  Call& Next();

  std::vector<Call> _calls;
  size_t _count = 0;
  std::vector<size_t> _breaks;
};

}  // namespace engine

/*
 * Keeps each drawing request as a Call in one list, in the order made, and paints nothing. Tests
 * pass it to a canvas, then read the list directly or pick one kind with Of. The list grows until
 * its user clears it, so a second drawing adds to the first. Clips are noted but not applied: a
 * quad drawn inside one is recorded as it was passed.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawContext.h"

namespace uitest {

// A draw target that records what it is asked to draw. Text is measured as monospace: each byte
// half the pixel size wide, a line as high as the pixel size.
class RecordingDrawContext : public engine::DrawContext {
 public:
  // One type serves all kinds: only the members its drawing method fills in have meaning, the rest
  // keep their defaults.
  struct Call {
    std::string kind;  // "sprite", "fill", "text", "push", "pop"
    engine::Quad quad{};
    engine::Rect uv{};
    engine::Rect clip{};
    engine::Color color{};
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    engine::Vector2 topLeft{};
    const engine::Sprite* sprite = nullptr;
  };

  RecordingDrawContext(int width = 1920, int height = 1080) : _width(width), _height(height) {}

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void DrawSprite(const engine::Sprite& sprite, const engine::Quad& quad, engine::Color tint,
                  engine::Rect uv) override {
    Call c;
    c.kind = "sprite";
    c.quad = quad;
    c.color = tint;
    c.uv = uv;
    // Just the address is kept, so the sprite must still exist when a test reads through it.
    c.sprite = &sprite;
    calls.push_back(c);
  }
  void FillQuad(const engine::Quad& quad, engine::Color color) override {
    Call c;
    c.kind = "fill";
    c.quad = quad;
    c.color = color;
    calls.push_back(c);
  }
  engine::Vector2 MeasureText(const std::string& utf8, const engine::Font&, int pixelSize, bool) override {
    // Font and bold are ignored. Bytes count, not characters: "Zoë" is four bytes in UTF-8, so at
    // 40 px it measures 80 wide.
    return {static_cast<float>(utf8.size()) * static_cast<float>(pixelSize) * 0.5f, static_cast<float>(pixelSize)};
  }
  void DrawText(const std::string& utf8, const engine::Font&, int pixelSize, bool bold, engine::Vector2 topLeft,
                engine::Color color) override {
    Call c;
    c.kind = "text";
    c.text = utf8;
    c.pixelSize = pixelSize;
    c.bold = bold;
    c.topLeft = topLeft;
    c.color = color;
    calls.push_back(c);
  }
  void PushClip(engine::Rect rect) override {
    Call c;
    c.kind = "push";
    c.clip = rect;
    calls.push_back(c);
  }
  void PopClip() override { Call c;
    c.kind = "pop";
    calls.push_back(c); }

  // Returns copies in drawing order, which stay valid after the list is cleared.
  std::vector<Call> Of(const std::string& kind) const {
    std::vector<Call> found;
    for (const Call& c : calls) {
      if (c.kind == kind) found.push_back(c);
    }
    return found;
  }

  std::vector<Call> calls;

 private:
  int _width;
  int _height;
};

}  // namespace uitest

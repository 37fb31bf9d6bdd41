#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawContext.h"
#include "engine/render/Image.h"

namespace engine {

// A picture drawn in software, in memory, without a window or a display: the headless backend's
// target. Made by the backend that draws (the same renderer code as the window's).
class OffscreenTarget {
 public:
  virtual ~OffscreenTarget() = default;
  // Null, with the reason, when the target cannot be made.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string& error);

  virtual DrawContext& Context() = 0;
  virtual Image Capture() const = 0;
  // Draw calls of the frame drawn last, and how many of them changed texture.
  virtual int DrawCalls() const = 0;
  virtual int TextureSwitches() const = 0;
};

}  // namespace engine

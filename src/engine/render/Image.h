#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace engine {

// Pixels read back from a target or a file: 8-bit RGBA, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y) counted from the bottom-left corner, as drawing counts; transparent black
  // outside the image.
  Color PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const size_t at = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
  }
};

}  // namespace engine

#pragma once

#include "engine/content/TypeDescription.h"

namespace engine {
namespace ui {

// Margins inside a rectangle, in canvas units.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  static void Describe(TypeDescription<RectOffset>& d) {
    d.Optional("left", &RectOffset::left);
    d.Optional("right", &RectOffset::right);
    d.Optional("top", &RectOffset::top);
    d.Optional("bottom", &RectOffset::bottom);
  }
};

}  // namespace ui
}  // namespace engine

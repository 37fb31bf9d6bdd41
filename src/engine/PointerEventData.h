#pragma once

#include "engine/Vector2.h"

namespace engine {

// What a pointer hook is told: where the pointer is on screen, which button, and how far it moved.
struct PointerEventData {
  Vector2 position{};
  Vector2 delta{};
  int button = 0;
  int clickCount = 1;
  bool used = false;
};

}  // namespace engine

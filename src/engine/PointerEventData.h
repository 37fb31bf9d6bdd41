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
  // Set by Behaviour's own pointer hooks (down, up, click, drag), which take nothing: the event goes
  // on to the parent objects. An override that takes the event leaves it clear; one that wants the
  // parents to see the event as well calls the base hook.
  bool passedOn = false;
};

}  // namespace engine

#pragma once

#include "engine/Vector2.h"

namespace engine {

class Sprite;

// The pointer's picture: the system cursor, or a sprite with a hotspot (in the sprite's pixels from
// its top-left corner). The window backend shows it; headless keeps it for tests.
class Cursor {
 public:
  // A null sprite is the system cursor.
  static void Set(const Sprite* sprite, Vector2 hotspot);
  static void SetSystem();
  static void SetVisible(bool visible);

  static const Sprite* Current();
  static Vector2 Hotspot();
  static bool IsSystem() { return Current() == nullptr; }
  static bool Visible();
  // Changes with every Set, SetSystem and SetVisible: a backend applies the cursor when it moved on.
  static long long Version();
};

}  // namespace engine

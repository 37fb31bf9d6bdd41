/*
 * Holds one cursor state for the whole process. Each setter raises the version, even when the
 * value stays the same, so a reader can compare numbers instead of fields.
 */
#include "engine/render/Cursor.h"

namespace engine {
namespace {
struct CursorState {
  const Sprite* sprite = nullptr;
  Vector2 hotspot{};
  bool visible = true;
  long long version = 0;
};
CursorState& State() {
  static CursorState state;
  return state;
}
}  // namespace

void Cursor::Set(const Sprite* sprite, Vector2 hotspot) {
  // Only the pointer is kept, so the sprite must outlive its use as the cursor.
  State().sprite = sprite;
  State().hotspot = sprite ? hotspot : Vector2{};
  ++State().version;
}

void Cursor::SetSystem() { Set(nullptr, {}); }

void Cursor::SetVisible(bool visible) {
  State().visible = visible;
  ++State().version;
}

const Sprite* Cursor::Current() { return State().sprite; }
Vector2 Cursor::Hotspot() { return State().hotspot; }
bool Cursor::Visible() { return State().visible; }
long long Cursor::Version() { return State().version; }

}  // namespace engine

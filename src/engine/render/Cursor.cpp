/*
 * Holds one cursor state for the whole program, written by the setters and read by the getters.
 * Setters raise the version even when the value stays the same.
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
CursorState& CurrentCursorState() {
  static CursorState state;
  return state;
}
}  // namespace

void Cursor::Set(const Sprite* sprite, Vector2 hotspot) {
  CurrentCursorState().sprite = sprite;
  // A hotspot passed with a null sprite is dropped, so the system cursor reports a zero hotspot.
  CurrentCursorState().hotspot = sprite ? hotspot : Vector2{};
  ++CurrentCursorState().version;
}

void Cursor::SetSystem() { Set(nullptr, {}); }

void Cursor::SetVisible(bool visible) {
  CurrentCursorState().visible = visible;
  ++CurrentCursorState().version;
}

const Sprite* Cursor::Current() { return CurrentCursorState().sprite; }
Vector2 Cursor::Hotspot() { return CurrentCursorState().hotspot; }
bool Cursor::Visible() { return CurrentCursorState().visible; }
long long Cursor::Version() { return CurrentCursorState().version; }

}  // namespace engine

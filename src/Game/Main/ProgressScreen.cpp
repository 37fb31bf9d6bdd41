/*
 * Keeps the progress screen's visible flag and its closed notice in function-local statics,
 * created on first use and shared by all callers.
 */
#include "Game/Main/ProgressScreen.h"

namespace Main {

namespace {
bool& VisibleFlag() {
  static bool visible = false;
  return visible;
}
}  // namespace

bool ProgressScreen::Visible() { return VisibleFlag(); }
void ProgressScreen::SetVisible(bool visible) { VisibleFlag() = visible; }

engine::Callbacks<>& ProgressScreen::Closed() {
  static engine::Callbacks<> closed;
  return closed;
}

}  // namespace Main

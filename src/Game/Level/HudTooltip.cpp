#include "Game/Level/HudTooltip.h"

namespace Level {

namespace {
HudTooltip::IView* gView = nullptr;
}

void HudTooltip::SetView(IView* view) { gView = view; }

HudTooltip::IView* HudTooltip::View() { return gView; }

void HudTooltip::Show(const std::string& text, engine::Transform& over) {
  if (gView) gView->ShowText(text, over);
}

void HudTooltip::Hide() {
  if (gView) gView->HideText();
}

}  // namespace Level

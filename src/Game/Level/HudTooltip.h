#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace Level {

// The hover text the HUD's counters show, kept behind this small seam so that the counters do not
// depend on how the level's tooltip is built: the tooltip registers itself as the view, and the
// counters show their texts through it. Without a view nothing is shown.
class HudTooltip {
 public:
  class IView {
   public:
    virtual ~IView() = default;
    // A text over that element, with no level object and no automatic hiding.
    virtual void ShowText(const std::string& text, engine::Transform& over) = 0;
    virtual void HideText() = 0;
  };

  // The view to use from now on; none to stop showing.
  static void SetView(IView* view);
  static IView* View();
  static void Show(const std::string& text, engine::Transform& over);
  static void Hide();
};

}  // namespace Level

#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace Level {

// The hover text of the HUD's counters. By default it goes to the scene's level tooltip, shown over
// the counter with no level object until the pointer leaves. A view set here (a test's) takes its
// place.
class HudTooltip {
 public:
  class IView {
   public:
    virtual ~IView() = default;
    // The localized text of the key over that element, with no level object and no automatic hiding.
    virtual void ShowText(const std::string& localizationKey, engine::Transform& over) = 0;
    virtual void HideText() = 0;
  };

  // The view to use from now on; none for the level tooltip.
  static void SetView(IView* view);
  static IView* View();
  static void Show(const std::string& localizationKey, engine::Transform& over);
  static void Hide();
};

}  // namespace Level

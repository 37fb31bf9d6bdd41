#pragma once

#include <vector>

#include "Game/Main/Guide.h"
#include "Game/Main/GuidesListWindow.h"
#include "Game/Main/Walkthrough.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Toggle.h"

namespace Main {

// The list of levels that have a walkthrough: one toggle per guide of the walkthrough, labelled
// with the guide's level name; choosing one opens that guide.
//
//   {"type": "GuidesList", "walkthrough": "#walkthrough/Walkthrough", "window": "#guides/GuidesListWindow"}
//
// The toggles are those below the list's object. When there are fewer than guides, the last one
// is copied beside itself for each guide left, so a new level's guide needs no new toggle; a
// toggle left without a guide is hidden.
class GuidesList : public engine::Behaviour {
 public:
  // Authored fields: walkthrough, window.
  static void Describe(engine::TypeDescription<GuidesList>& d);

  // The guide of the first toggle that is on, in the walkthrough; nothing when none is on.
  void ShowSelectedGuide();
  const std::vector<engine::Ref<engine::ui::Toggle>>& Toggles() const { return toggles; }

  void OnFirstFrame() override;

  std::vector<const Guide*> guides;
  engine::Ref<Walkthrough> walkthrough;
  std::vector<engine::Ref<engine::ui::Toggle>> toggles;
  engine::Ref<GuidesListWindow> window;
};

}  // namespace Main

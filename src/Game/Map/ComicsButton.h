#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Map {

// A map button that replays a comic (its click is authored to call ComicsWindow.Show with the
// comic's number); hovering it names what it does.
class ComicsButton : public engine::Behaviour {
 public:
  static constexpr const char* TooltipKey = "UI_show_comics";

  static void Describe(engine::TypeDescription<ComicsButton>& d);

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
};

}  // namespace Map

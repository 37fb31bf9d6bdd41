#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Map {

// A map button that replays comic number `comicsIndex` of the map's comics window when clicked;
// hovering it names what it does.
class ComicsButton : public engine::Behaviour {
 public:
  static constexpr const char* TooltipKey = "UI_show_comics";

  // Authored fields: comicsIndex.
  static void Describe(engine::TypeDescription<ComicsButton>& d);

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

  int comicsIndex = 0;
};

}  // namespace Map

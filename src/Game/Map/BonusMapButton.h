#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Button.h"

namespace Map {

// The button leading to the bonus area: hovering it while it is closed explains, with the tooltip
// text "UI_bonus_levels", how the bonus levels open.
class BonusMapButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<BonusMapButton>& d);

  void OnCreated() override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 private:
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace Map

#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Main {

// Makes the Escape key (the back key on phones) press the button on its object while no window is
// open.
//
//   {"type": "EscapeButton"}
class EscapeButton : public engine::Behaviour {
 public:
  // True once per release of the Escape key: the first screen that asks in a frame takes it, so
  // that a window closed by Escape is not opened again by another Escape handler in the same frame.
  static bool TakeEscape();

  void OnCreated() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace Main

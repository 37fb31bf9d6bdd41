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
  void OnCreated() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace Main

#pragma once

#include "Game/Main/LanguegeIcons.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"

namespace Main {

// A button that wears the icon of the language in use (what pressing it does is authored on its
// Button), once the first language has loaded:
//
//   {"type": "SelectLanguegeButton", "languegeIcons": "ui/LanguegeIcons"}
class SelectLanguegeButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<SelectLanguegeButton>& d);

  void OnFirstFrame() override;

  const LanguegeIcons* languegeIcons = nullptr;

 private:
  engine::Routine Prepare();
};

}  // namespace Main

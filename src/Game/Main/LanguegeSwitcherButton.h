#pragma once

#include "Game/Main/LanguegeIcons.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SystemLanguage.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Button.h"

namespace Main {

// A button that switches the game to its language and rebuilds the screen in it:
//
//   {"type": "LanguegeSwitcherButton", "language": "German", "languegeIcons": "ui/LanguegeIcons"}
//
// Once the first language has loaded it dresses its Button in the language's looks. The button of
// the language in use is not interactable; the others switch when pressed.
class LanguegeSwitcherButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<LanguegeSwitcherButton>& d);

  engine::SystemLanguage Language() const { return _language; }

  // Loads the button's language, then reloads the active scene.
  void SwitchLanguege();

  void OnFirstFrame() override;
  void OnDestroyed() override;

  const LanguegeIcons* languegeIcons = nullptr;

 private:
  engine::Routine Prepare();
  void Attach();

  engine::SystemLanguage _language = engine::SystemLanguage::Unknown;
  engine::Ref<engine::ui::Button> _button;
  int _pressListener = 0;
};

}  // namespace Main

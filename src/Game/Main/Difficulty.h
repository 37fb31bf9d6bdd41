#pragma once

#include <string>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Main {

// Chooses the game mode (0 easy, 1 normal, 2 hard) with three toggles and a description of the
// chosen one:
//
//   {"type": "Difficulty", "window": "#difficultyBox", "easyTogggle": "#easy/Toggle",
//    "normalTogggle": "#normal/Toggle", "hardTogggle": "#hard/Toggle", "descriptionText": "#about/Text",
//    "easyDescriptionKey": "menu_easy_about", "normalDescriptionKey": "menu_normal_about",
//    "hardDescriptionKey": "menu_hard_about"}
//
// The choice reaches the file at the next save.
class Difficulty : public Window {
 public:
  static void Describe(engine::TypeDescription<Difficulty>& d);

  void Show() override;
  // Every toggle change.
  void UpdateDescription();
  // The confirm button.
  void Apply();

 private:
  // 0, 1 or 2 by the first toggle that is on; -1 when none is.
  int ChosenMode() const;

  engine::Ref<engine::ui::Toggle> _easyTogggle;
  engine::Ref<engine::ui::Toggle> _normalTogggle;
  engine::Ref<engine::ui::Toggle> _hardTogggle;
  engine::Ref<engine::ui::Text> _descriptionText;
  std::string _easyDescriptionKey;
  std::string _normalDescriptionKey;
  std::string _hardDescriptionKey;
};

}  // namespace Main

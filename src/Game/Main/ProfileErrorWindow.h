#pragma once

#include <string>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Main {

// Reports a player file that could not be read, once:
//
//   {"type": "ProfileErrorWindow", "window": "#errorBox", "text": "#errorText/Text",
//    "textKey": "menu_profile_error"}
//
// It names the player (%PLAYER_NAME% in the text), switches to the unnamed profile (so the game
// asks for a name again) and clears the store's report.
class ProfileErrorWindow : public Window {
 public:
  static void Describe(engine::TypeDescription<ProfileErrorWindow>& d);

  void OnFrame() override;

 private:
  engine::Ref<engine::ui::Text> _text;
  std::string _textKey;
};

}  // namespace Main

#pragma once

#include <string>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

namespace Main {

// Reports a player file that could not be read, once:
//
//   {"type": "ProfileErrorWindow", "window": "#errorBox", "text": "#errorText/Text",
//    "textKey": "menu_profile_error", "nextWindow": "#newPlayer/NewPlayerWindow"}
//
// It names the player (%PLAYER_NAME% in the text), switches to the unnamed profile and clears the
// store's report; once it is closed the next window (the new-player window) asks for a name.
class ProfileErrorWindow : public Window {
 public:
  static void Describe(engine::TypeDescription<ProfileErrorWindow>& d);

  void OnFrame() override;
  void Close() override;

 private:
  engine::Routine ShowNextWhenClosed();

  engine::Ref<engine::ui::Text> _text;
  std::string _textKey;
  std::string _keptTextKey;
  engine::Ref<Window> _nextWindow;
};

}  // namespace Main

#pragma once

#include <string>

#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Main {

// The main menu's greeting: "Hello, %PLAYER_NAME%!" and the invitation to change the player.
//
//   {"type": "PlayerName", "helloTextKey": "menu_hello", "changePlayerTextKey": "menu_change_player",
//    "text": "#greeting/Text"}
//
// An unnamed player is not greeted: only a space and the invitation show.
class PlayerName : public ::Vantor::Utils::Singleton::SceneSingleton<PlayerName> {
 public:
  static constexpr std::string_view PlayerNameMarker = "%PLAYER_NAME%";

  static void Describe(engine::TypeDescription<PlayerName>& d);

  void Init() override;
  // Shows the greeting of the active player in the current language.
  void UpdatePlayerName();
  // Updates the scene's greeting, when the scene has one.
  static void UpdateGreeting();

  const std::string& HelloText() const { return _helloText; }

 private:
  std::string _helloTextKey;
  std::string _changePlayerTextKey;
  std::string _helloText;
  engine::Ref<engine::ui::Text> _text;
};

// `text` with every "%PLAYER_NAME%" replaced by `name`.
std::string ReplacePlayerName(std::string text, const std::string& name);

}  // namespace Main

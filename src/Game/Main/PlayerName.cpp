/*
 * Builds a greeting line from two localised texts and the active player's name and puts it in a
 * text field. Init fills it first; screens that change the player call UpdateGreeting, which does
 * nothing if the scene has no instance.
 */
#include "Game/Main/PlayerName.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;

std::string ReplacePlayerName(std::string text, const std::string& name) {
  const std::string marker(PlayerName::PlayerNameMarker);
  // The search resumes behind the inserted name, so a name that contains the marker itself cannot
  // cause an endless loop. With "Hello, %PLAYER_NAME%!" and "Ann" the marker is found at 7 and the
  // search goes on at 10.
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + name.size())) {
    text.replace(at, marker.size(), name);
  }
  return text;
}

void PlayerName::Describe(engine::TypeDescription<PlayerName>& d) {
  d.Field("helloTextKey", &PlayerName::_helloTextKey);
  d.Field("changePlayerTextKey", &PlayerName::_changePlayerTextKey);
  d.Optional("text", &PlayerName::_text);
}

void PlayerName::Init() { UpdatePlayerName(); }

void PlayerName::UpdatePlayerName() {
  // The texts are read at each update, so the greeting follows a language loaded after the scene.
  _helloText = LocalizationManager::GetText(_helloTextKey);
  std::string greeting;
  if (const Profile::KestraPlayerProfile* player = ::Level::ActivePlayer(); player && !player->PlayerName().empty()) {
    greeting = ReplacePlayerName(_helloText, player->PlayerName());
  }
  greeting += " " + LocalizationManager::GetText(_changePlayerTextKey);
  if (engine::ui::Text* text = _text.Get()) {
    // The name is the player's own text, so any markup in it must show as plain characters.
    text->SetRichTextEnabled(false);
    text->SetText(greeting);
  }
}

void PlayerName::UpdateGreeting() {
  if (PlayerName* name = ExistingInstance()) name->UpdatePlayerName();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::PlayerName, "PlayerName")
ENGINE_REGISTER_METHOD(Main::PlayerName, "UpdatePlayerName", &Main::PlayerName::UpdatePlayerName)

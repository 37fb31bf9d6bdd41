/*
 * A window that turns a mode number into three toggles and back. Show sets the toggles from the
 * active game mode, UpdateDescription derives the text from them, and Apply writes the chosen mode
 * to the active player. Until Apply runs the toggles alone hold the choice, so closing the window
 * any other way leaves the player's mode as it was.
 */
#include "Game/Main/Difficulty.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/LevelTimer.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;

namespace {
bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle) { return toggle.Get() && toggle.Get()->IsOn(); }
// Skips the change notification, so nothing reacts to a half-set group while Show sets the toggles
// one by one; Show refreshes the description itself at the end.
void SetOn(const engine::Ref<engine::ui::Toggle>& toggle, bool on) {
  if (engine::ui::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}
}  // namespace

void Difficulty::Describe(engine::TypeDescription<Difficulty>& d) {
  d.Base<Window>();
  d.Field("easyTogggle", &Difficulty::_easyTogggle);
  d.Field("normalTogggle", &Difficulty::_normalTogggle);
  d.Field("hardTogggle", &Difficulty::_hardTogggle);
  d.Optional("descriptionText", &Difficulty::_descriptionText);
  d.Field("easyDescriptionKey", &Difficulty::_easyDescriptionKey);
  d.Field("normalDescriptionKey", &Difficulty::_normalDescriptionKey);
  d.Field("hardDescriptionKey", &Difficulty::_hardDescriptionKey);
}

void Difficulty::Show() {
  Window::Show();
  const int mode = ::Level::ActiveGameMode();
  SetOn(_easyTogggle, mode == 0);
  SetOn(_normalTogggle, mode == 1);
  SetOn(_hardTogggle, mode == 2);
  UpdateDescription();
}

// The order settles ties: with easy and hard both on, the result is 0.
int Difficulty::ChosenMode() const {
  if (IsOn(_easyTogggle)) return 0;
  if (IsOn(_normalTogggle)) return 1;
  if (IsOn(_hardTogggle)) return 2;
  return -1;
}

void Difficulty::UpdateDescription() {
  engine::ui::Text* text = _descriptionText.Get();
  if (text == nullptr) return;
  const int mode = ChosenMode();
  // A mode of -1 also lands on the hard key here, but the next line then shows an empty text
  // without looking the key up.
  const std::string& key = mode == 0 ? _easyDescriptionKey : mode == 1 ? _normalDescriptionKey : _hardDescriptionKey;
  text->SetText(mode < 0 ? std::string() : LocalizationManager::GetText(key));
}

void Difficulty::Apply() {
  const int mode = ChosenMode();
  // With no toggle on, or no active player, the stored mode is kept; the timer is still told and
  // the window still closes.
  if (Profile::KestraPlayerProfile* player = ::Level::ActivePlayer(); player && mode >= 0) player->SetGameMode(mode);
  if (::Level::LevelTimer* timer = ::Level::LevelTimer::ExistingInstance()) timer->OnDifficultyChange();
  Close();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::Difficulty, "Difficulty")
ENGINE_REGISTER_METHOD(Main::Difficulty, "Show", &Main::Difficulty::Show)
ENGINE_REGISTER_METHOD(Main::Difficulty, "Close", &Main::Window::Close)
ENGINE_REGISTER_METHOD(Main::Difficulty, "UpdateDescription", &Main::Difficulty::UpdateDescription)
ENGINE_REGISTER_METHOD(Main::Difficulty, "Apply", &Main::Difficulty::Apply)

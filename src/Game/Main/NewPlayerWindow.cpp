/*
 * Walks a player from an empty name field to a stored profile. OnFirstFrame decides whether the
 * window opens by itself, and Show fills the field and sets the buttons. Edits run through
 * UpdateButtons, which applies the same name check that CreatePlayer repeats on confirming.
 * CreatePlayer changes the store first, then gives the resulting profile its starting values, and
 * finally closes and hands over to the difficulty window. A failed write sets _cannotSave, which
 * from then on keeps cancel available.
 */
#include "Game/Main/NewPlayerWindow.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Main/PlayerName.h"
#include "Game/Main/PlayerNameRules.h"
#include "Game/Main/ProfileSettings.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Startup/Preloader.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Main {

using Profile::KestraPlayerProfile;
using Vantor::Common::Localization::LocalizationManager;
using Vantor::Common::Profiles::ProfileManager;

namespace {
// The progress screen is polled at this interval rather than on each frame.
constexpr double kProgressCheckSeconds = 0.1;
constexpr double kShowDelaySeconds = 0.3;
// A localization key, not the name itself: the field shows its translation.
constexpr std::string_view kDefaultNameKey = "player";
// The same key as Options::TutorialKey, so the count written here is what the tutorials toggle of
// the settings window reads.
constexpr std::string_view kTutorialKey = "tutorial";

// False both when no player is active and when the active one is unnamed. CreatePlayer relies on
// it to choose between renaming and creating, UpdateButtons to decide on cancel.
bool ActivePlayerHasName() {
  const KestraPlayerProfile* player = ::Level::ActivePlayer();
  return player != nullptr && !player->PlayerName().empty();
}
}  // namespace

// Optional references may be absent from a scene, so each use checks Get() first. The keys must
// match the scene data letter for letter, including the capitals of "difficultWIndow".
void NewPlayerWindow::Describe(engine::TypeDescription<NewPlayerWindow>& d) {
  d.Base<Window>();
  d.Field("inputField", &NewPlayerWindow::_inputField);
  d.Optional("cancelButton", &NewPlayerWindow::_cancelButton);
  d.Field("okButton", &NewPlayerWindow::_okButton);
  d.Optional("difficultWIndow", &NewPlayerWindow::_difficultWIndow);
  d.Optional("saveErrorText", &NewPlayerWindow::_saveErrorText);
}

void NewPlayerWindow::OnCreated() {
  Window::OnCreated();
  if (engine::ui::InputField* field = _inputField.Get()) {
    // The limit and the filter act while typing; blank or taken names can still be entered and are
    // caught by IsAcceptable.
    field->SetCharacterLimit(PlayerNameRules::MaxCharacters);
    field->SetCharacterFilter(&PlayerNameRules::Admits);
  }
}

void NewPlayerWindow::OnFirstFrame() {
  // No active name and an empty one both count as unnamed. An unreadable player file keeps this
  // window shut, because ProfileErrorWindow reports it first and can open this one as its next
  // window.
  const auto& active = ProfileSettings::Store().ActiveProfileName();
  if ((!active || active->empty()) && !ProfileManager::CurrentProfileCorrupted()) StartRoutine(ShowWhenReady());
}

engine::Routine NewPlayerWindow::ShowWhenReady() {
  while (Startup::Preloader::Visible()) co_await engine::Seconds(kProgressCheckSeconds);
  // The field's default name and the labels need the language.
  while (!LocalizationManager::IsInited()) co_await engine::NextFrame();
  // Counted from the moment both waits are over, so the pause follows whichever of them ends last.
  co_await engine::Seconds(kShowDelaySeconds);
  Show();
}

// An unnamed player gets the translated default name as a suggestion, while a named one adding
// another player starts with an empty field. The text is set without notifying, so UpdateButtons
// has to be called here to judge it.
void NewPlayerWindow::Show() {
  Window::Show();
  if (engine::ui::InputField* field = _inputField.Get()) {
    field->SetTextWithoutNotify(ActivePlayerHasName() ? std::string() : LocalizationManager::GetString(std::string(kDefaultNameKey)));
  }
  // Set on every opening, so a message left active in the scene is hidden until a write has
  // failed.
  if (engine::ui::Text* error = _saveErrorText.Get()) error->GetSceneObject().SetActive(_cannotSave);
  UpdateButtons();
}

void NewPlayerWindow::OnInputChange() { UpdateButtons(); }

void NewPlayerWindow::UpdateButtons() {
  if (engine::ui::Button* cancel = _cancelButton.Get()) cancel->SetInteractable(ActivePlayerHasName() || _cannotSave);
  if (engine::ui::Button* ok = _okButton.Get()) {
    const engine::ui::InputField* field = _inputField.Get();
    // Without a name field there is nothing to confirm, so the button stays off.
    ok->SetInteractable(field != nullptr &&
                        PlayerNameRules::IsAcceptable(field->GetText(), ProfileSettings::Store().GetProfileNames()));
  }
}

void NewPlayerWindow::CreatePlayer() {
  const engine::ui::InputField* field = _inputField.Get();
  ProfileManager* store = &ProfileSettings::Store();
  if (field == nullptr) return;
  const std::string name = field->GetText();
  // The button is off for such names; a call from elsewhere is refused all the same.
  if (!PlayerNameRules::IsAcceptable(name, store->GetProfileNames())) {
    engine::Log::Warning("NewPlayerWindow: the name \"" + name + "\" cannot be a player's name");
    UpdateButtons();
    return;
  }
  // The test must run before the store changes, since either call may alter its answer. With the
  // unnamed profile active, typing "Fox" renames that profile; with "Owl" active, it makes "Fox"
  // the active profile beside "Owl".
  const bool created = ActivePlayerHasName() ? store->SetActiveProfile<KestraPlayerProfile>(name)
                                             : store->RenameActiveProfile(name);
  if (!created) {
    // The name was acceptable, so the store could not write it: say so and let the player go on
    // without saving instead of leaving a confirm button that does nothing.
    _cannotSave = true;
    if (engine::ui::Text* error = _saveErrorText.Get()) error->GetSceneObject().SetActive(true);
    UpdateButtons();
    return;
  }
  // Fetched only after the store has succeeded, so the starting values go to the new or renamed
  // player and not to the one active before.
  if (KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    player->SetGameMode(KestraPlayerProfile::DefaultGameMode);
    // Any count above zero reads as tutorials on in Options, so a new player starts with them.
    player->SavePersistentResourceCount(kTutorialKey, 1.0f);
    ProfileSettings::ApplyWindowMode(*player);
  }
  PlayerName::UpdateGreeting();
  Close();
  if (_difficultWIndow.Get()) StartRoutine(ShowDifficultyWhenClosed());
}

engine::Routine NewPlayerWindow::ShowDifficultyWhenClosed() {
  // Shown once this window has gone (and the one below it, if any, is back), so that closing the
  // difficulty leads back there and not to this window.
  co_await engine::Until([this] { return Window::CurrentWindow() != this; });
  // Looked up again after the wait, as the reference may have emptied in the meantime.
  if (Window* difficulty = _difficultWIndow.Get()) difficulty->Show();
}

}  // namespace Main

// Scene data refers to the component and its methods by these strings, so renaming one here means
// changing the scenes too.
ENGINE_REGISTER_COMPONENT(Main::NewPlayerWindow, "NewPlayerWindow")
ENGINE_REGISTER_METHOD(Main::NewPlayerWindow, "Show", &Main::NewPlayerWindow::Show)
ENGINE_REGISTER_METHOD(Main::NewPlayerWindow, "Close", &Main::Window::Close)
ENGINE_REGISTER_METHOD(Main::NewPlayerWindow, "OnInputChange", &Main::NewPlayerWindow::OnInputChange)
ENGINE_REGISTER_METHOD(Main::NewPlayerWindow, "CreatePlayer", &Main::NewPlayerWindow::CreatePlayer)

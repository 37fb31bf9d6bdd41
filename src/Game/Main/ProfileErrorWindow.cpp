/*
 * Turns the store's note of an unreadable player file into a message. OnFrame polls for the note
 * and, once the language is loaded, fills the text, switches profile, clears the note and opens
 * the window. Close then starts a routine that brings up the next window.
 */
#include "Game/Main/ProfileErrorWindow.h"

#include "Game/Main/PlayerName.h"
#include "Game/Main/ProfileSettings.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Methods.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;
using Vantor::Common::Profiles::ProfileManager;

void ProfileErrorWindow::Describe(engine::TypeDescription<ProfileErrorWindow>& d) {
  d.Base<Window>();
  d.Optional("text", &ProfileErrorWindow::_text);
  d.Field("textKey", &ProfileErrorWindow::_textKey);
  // When this key is absent, the report falls back to textKey even for a file left in place.
  d.Optional("keptTextKey", &ProfileErrorWindow::_keptTextKey);
  d.Optional("nextWindow", &ProfileErrorWindow::_nextWindow);
}

void ProfileErrorWindow::Close() {
  Window::Close();
  if (_nextWindow.Get()) StartRoutine(ShowNextWhenClosed());
}

engine::Routine ProfileErrorWindow::ShowNextWhenClosed() {
  // Waits until this window is no longer the current one, so the next window does not open on top
  // of it.
  co_await engine::Until([this] { return Window::CurrentWindow() != this; });
  if (Window* next = _nextWindow.Get()) next->Show();
}

// Runs every frame but returns at once unless a report is pending. A report that arrives before
// the language stays pending and is picked up on a later frame.
void ProfileErrorWindow::OnFrame() {
  // The report waits for the language, so that it is read in it.
  if (!ProfileManager::CurrentProfileCorrupted() || !LocalizationManager::IsInited()) return;
  if (engine::ui::Text* text = _text.Get()) {
    // The player's name comes from outside the game's texts, so characters in it that look like
    // formatting must appear as they are.
    text->SetRichTextEnabled(false);
    // A file that may not be read now was left where it is: the report must not say it was set aside.
    const bool kept = ProfileManager::CorruptedProfileKept() && !_keptTextKey.empty();
    text->SetText(ReplacePlayerName(LocalizationManager::GetText(kept ? _keptTextKey : _textKey),
                                    ProfileManager::CorruptedProfileName()));
  }
  ProfileSettings::Store().SetActiveProfile<Profile::KestraPlayerProfile>("");
  // Ends the polling condition; if the flag stayed set, each following frame would switch the
  // profile and open the window again. The text is filled earlier, while the report still stands.
  ProfileManager::SetCurrentProfileCorrupted(false);
  PlayerName::UpdateGreeting();
  Show();
}

}  // namespace Main

// Close is registered with this class's version, the one that leads on to the next window.
ENGINE_REGISTER_COMPONENT(Main::ProfileErrorWindow, "ProfileErrorWindow")
ENGINE_REGISTER_METHOD(Main::ProfileErrorWindow, "Show", &Main::Window::Show)
ENGINE_REGISTER_METHOD(Main::ProfileErrorWindow, "Close", &Main::ProfileErrorWindow::Close)

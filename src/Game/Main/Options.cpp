/*
 * Edits the active player's settings live, with a snapshot to go back to. Show copies the
 * profile's values into the _initial fields and then into the controls. Each change handler writes
 * one value to the profile, saves, and applies the result from the profile that Save returns.
 * Discard writes the snapshot back, while Close compares against it to tell subscribers about
 * tutorials. Show therefore has to run before either of them, or they would work with default or
 * outdated values.
 */
#include "Game/Main/Options.h"

#include "Game/Startup/ScreensizeManager.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Main/ProfileSettings.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

using Profile::KestraPlayerProfile;

namespace {
// Sets the box without notifying, so filling the window from code does not run a change handler
// and save the profile again. A missing toggle is skipped.
void OptionsSetOn(const engine::Ref<engine::ui::Toggle>& toggle, bool on) {
  if (engine::ui::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}
// Silent for the same reason as OptionsSetOn: a slider's handler would write the player's file.
void SetValue(const engine::Ref<engine::ui::Slider>& slider, float value) {
  if (engine::ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}
// The setting is stored as a resource count: 1 is on, 0 is off.
bool TutorialsOn(const KestraPlayerProfile& player) {
  return player.GetPersistentResourceCount(Options::TutorialKey) > 0.0f;
}
// Saves and hands back the fresh copy of the profile the store now holds.
KestraPlayerProfile* Save() {
  ::Level::SaveActivePlayer();
  // Pointers fetched before saving should not be used afterwards; callers continue with this one
  // and check it for null.
  return ::Level::ActivePlayer();
}
}  // namespace

void Options::Describe(engine::TypeDescription<Options>& d) {
  d.Base<Window>();
  d.Optional("tutorConfirmationsWindow", &Options::_tutorConfirmationsWindow);
  d.Optional("soundSlider", &Options::_soundSlider);
  d.Optional("musicSlider", &Options::_musicSlider);
  d.Optional("fullscreenToggle", &Options::_fullscreenToggle);
  d.Optional("tutorialToggle", &Options::_tutorialToggle);
  d.Optional("cursorToggle", &Options::_cursorToggle);
}

// One list shared by all Options windows. It is built on first use, so code can subscribe before
// any settings window exists.
engine::Callbacks<bool>& Options::TutorialChangeHandler() {
  static engine::Callbacks<bool> handlers;
  return handlers;
}

// A toggle the scene leaves out reads as off.
bool Options::IsOn(const engine::Ref<engine::ui::Toggle>& toggle) { return toggle.Get() && toggle.Get()->IsOn(); }

void Options::Show() {
  Window::Show();
  const KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (player == nullptr) return;
  // The snapshot is taken before any control is touched. Without an active player, the values of
  // the previous opening stay.
  _initialMusic = player->MusicVolume();
  _initialSound = player->SoundVolume();
  // Keeps the profile's own value, not what the box shows. In a run started windowed, a profile
  // set to full screen shows an empty box but keeps true here, so Discard does not lose the
  // preference.
  _initialFullscreen = player->Fullscreen();
  _initialCursor = player->SystemCursor();
  _initialTutorial = TutorialsOn(*player);
  SetValue(_musicSlider, _initialMusic);
  SetValue(_soundSlider, _initialSound);
  // The window's mode as the game applies it: a run started with --windowed stays in a window
  // whatever the profile says, and the box says so.
  OptionsSetOn(_fullscreenToggle, _initialFullscreen && !Startup::ScreensizeManager::WindowedOverride());
  // Inverted: a profile with SystemCursor true shows the box off.
  OptionsSetOn(_cursorToggle, !_initialCursor);
  OptionsSetOn(_tutorialToggle, _initialTutorial);
}

// Works on two profile pointers: the value is set on the one held before saving, and the volumes
// are applied from the one returned after it.
void Options::OnSoundChange(float value) {
  if (KestraPlayerProfile* player = ::Level::ActivePlayer()) player->SetSoundVolume(value);
  if (const KestraPlayerProfile* saved = Save()) ProfileSettings::ApplyVolumes(*saved);
}

void Options::OnMusicChange(float value) {
  if (KestraPlayerProfile* player = ::Level::ActivePlayer()) player->SetMusicVolume(value);
  if (const KestraPlayerProfile* saved = Save()) ProfileSettings::ApplyVolumes(*saved);
}

void Options::OnFullscreenChange() {
  KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (player == nullptr) return;
  const bool fullscreen = IsOn(_fullscreenToggle);
  // Compared before SetFullscreen, as afterwards the two would be equal and the window mode would
  // not be applied.
  const bool changed = fullscreen != player->Fullscreen();
  player->SetFullscreen(fullscreen);
  // Saved with the new mode, so the file never lags behind the screen.
  if (const KestraPlayerProfile* saved = Save(); saved && changed) ProfileSettings::ApplyWindowMode(*saved);
}

void Options::OnTutorialChange() {
  if (KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    // Only the profile changes here. Subscribers hear of it in Close, so switching off and on
    // again while the window is open raises nothing.
    player->SavePersistentResourceCount(TutorialKey, IsOn(_tutorialToggle) ? 1.0f : 0.0f);
  }
  Save();
}

void Options::OnCursorChange() {
  // The inverse of the line in Show: box on stores SystemCursor false.
  if (KestraPlayerProfile* player = ::Level::ActivePlayer()) player->SetSystemCursor(!IsOn(_cursorToggle));
  if (const KestraPlayerProfile* saved = Save()) ProfileSettings::ApplyCursor(*saved);
}

void Options::ResetProfileProgress() {
  if (KestraPlayerProfile* player = ::Level::ActivePlayer()) player->ResetAllResults();
}

// Everything is applied through the pointer held here before Save is called, because Save may
// replace the profile behind it.
void Options::Discard() {
  if (KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    player->SetSoundVolume(_initialSound);
    player->SetMusicVolume(_initialMusic);
    player->SetSystemCursor(_initialCursor);
    player->SavePersistentResourceCount(TutorialKey, _initialTutorial ? 1.0f : 0.0f);
    ProfileSettings::ApplyVolumes(*player);
    ProfileSettings::ApplyCursor(*player);
    // The window mode is applied only when it differs from the snapshot, which spares the screen a
    // needless switch.
    if (player->Fullscreen() != _initialFullscreen) {
      player->SetFullscreen(_initialFullscreen);
      ProfileSettings::ApplyWindowMode(*player);
    }
    Save();
  }
  // Outside the player check, so the controls return to the snapshot even when no player is
  // active.
  SetValue(_soundSlider, _initialSound);
  SetValue(_musicSlider, _initialMusic);
  OptionsSetOn(_cursorToggle, !_initialCursor);
  OptionsSetOn(_tutorialToggle, _initialTutorial);
  OptionsSetOn(_fullscreenToggle, _initialFullscreen);
  // Calls the base version directly, so TutorialChangeHandler is not raised for a cancelled
  // change.
  Window::Close();
}

// Only a switch from off to on asks first, and this window then stays open behind the question.
// Tutorials that were already on, or were switched off, close it directly, as does a scene without
// a confirmation window.
void Options::CloseWithEnabledTutor() {
  const bool tutorialsOn = IsOn(_tutorialToggle);
  if (!_initialTutorial && tutorialsOn && _tutorConfirmationsWindow.Get()) {
    _tutorConfirmationsWindow.Get()->Show();
    return;
  }
  Close();
}

void Options::Close() {
  const bool tutorialsOn = IsOn(_tutorialToggle);
  // Raised once with the final state, before the window closes. Opened with tutorials on and
  // closed with them off, it passes false; with both equal it stays silent.
  if (tutorialsOn != _initialTutorial) TutorialChangeHandler().Raise(tutorialsOn);
  Window::Close();
}

}  // namespace Main

// The strings are the names by which controls reach the handlers; the two volume handlers take the
// slider's value as an argument.
ENGINE_REGISTER_COMPONENT(Main::Options, "Options")
ENGINE_REGISTER_METHOD(Main::Options, "Show", &Main::Options::Show)
ENGINE_REGISTER_METHOD(Main::Options, "OnSoundChange", &Main::Options::OnSoundChange)
ENGINE_REGISTER_METHOD(Main::Options, "OnMusicChange", &Main::Options::OnMusicChange)
ENGINE_REGISTER_METHOD(Main::Options, "OnFullscreenChange", &Main::Options::OnFullscreenChange)
ENGINE_REGISTER_METHOD(Main::Options, "OnTutorialChange", &Main::Options::OnTutorialChange)
ENGINE_REGISTER_METHOD(Main::Options, "OnCursorChange", &Main::Options::OnCursorChange)
ENGINE_REGISTER_METHOD(Main::Options, "ResetProfileProgress", &Main::Options::ResetProfileProgress)
ENGINE_REGISTER_METHOD(Main::Options, "Discard", &Main::Options::Discard)
ENGINE_REGISTER_METHOD(Main::Options, "CloseWithEnabledTutor", &Main::Options::CloseWithEnabledTutor)
ENGINE_REGISTER_METHOD(Main::Options, "Close", &Main::Options::Close)

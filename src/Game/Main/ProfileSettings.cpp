/*
 * Passes profile values on to the audio manager, the screen and the pointer, without changing or
 * saving the profile. The only state held here is the game's cursor, which SetGameCursor stores
 * and ApplyCursor reads.
 */
#include "Game/Main/ProfileSettings.h"

#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Startup/ScreensizeManager.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/render/Cursor.h"
#include "engine/render/Screen.h"

namespace Main {

namespace {
struct State {
  const engine::Sprite* cursor = nullptr;
  engine::Vector2 hotspot{};
};
State& Current() {
  static State state;
  return state;
}
}  // namespace

Vantor::Common::Profiles::ProfileManager& ProfileSettings::Store() {
  // Must come before Instance, whose result is dereferenced without a check.
  Profile::KestraPlayerProfile::Initialize();
  return *Vantor::Common::Profiles::ProfileManager::Instance();
}

void ProfileSettings::ApplyVolumes(const Profile::KestraPlayerProfile& profile) {
  if (auto* audio = Vantor::Common::Audio::AudioManager::Instance()) {
    audio->SetSoundVolume(profile.SoundVolume());
    audio->SetMusicVolume(profile.MusicVolume());
  }
}

void ProfileSettings::ApplyWindowMode(const Profile::KestraPlayerProfile& profile) {
  // A profile that wants full screen still runs windowed under the override, and its stored wish
  // stays untouched.
  engine::Screen::SetFullscreen(profile.Fullscreen() && !Startup::ScreensizeManager::WindowedOverride());
}

void ProfileSettings::ApplyCursor(const Profile::KestraPlayerProfile& profile) {
  if (profile.SystemCursor() || Current().cursor == nullptr) {
    engine::Cursor::SetSystem();
  } else {
    engine::Cursor::Set(Current().cursor, Current().hotspot);
  }
}


void ProfileSettings::SetGameCursor(const engine::Sprite* sprite, engine::Vector2 hotspot) {
  // Only remembered here; the pointer changes at the next ApplyCursor. The sprite is held as a
  // bare pointer, so it must outlive its use.
  Current().cursor = sprite;
  Current().hotspot = hotspot;
}

}  // namespace Main

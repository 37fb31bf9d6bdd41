#pragma once

#include "engine/Vector2.h"

namespace engine {
class Sprite;
}
namespace Profile {
class KestraPlayerProfile;
}
namespace Vantor::Common::Profiles {
class ProfileManager;
}

namespace Main {

// Carries a player's settings out in the running game: volumes, window mode and pointer. The
// screens call it whenever the player or an option changes.
class ProfileSettings {
 public:
  // The profile store, opened (with the profiles directory fixed and a player active) when no
  // scene has opened it yet in this run.
  static Vantor::Common::Profiles::ProfileManager& Store();

  // Hands the profile's sound and music volumes to the audio manager, which plays every effect and
  // the music at them. The listener's volume stays the master that pausing mutes (a sound volume
  // there would also scale the music, and a level's pause menu resets it).
  static void ApplyVolumes(const Profile::KestraPlayerProfile& profile);
  // Full screen or windowed as the profile says, unless this run was started windowed (the screen
  // manager's override, Startup::ScreensizeManager::SetWindowedOverride).
  static void ApplyWindowMode(const Profile::KestraPlayerProfile& profile);
  // The system pointer, or the game's own cursor when one is set.
  static void ApplyCursor(const Profile::KestraPlayerProfile& profile);

  // The game's own cursor picture and its hotspot; null keeps the system pointer.
  static void SetGameCursor(const engine::Sprite* sprite, engine::Vector2 hotspot);
};

}  // namespace Main

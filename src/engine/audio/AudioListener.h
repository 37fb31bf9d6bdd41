#pragma once

namespace engine {

// The ear of the running world: a master volume over every sound and the music, and a pause that
// holds every source that does not ignore it (the level menus pause the game's sounds this way).
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);
  static bool Pause();
  static void SetPause(bool paused);
};

}  // namespace engine

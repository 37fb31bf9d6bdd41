/*
 * Accepts the whole AudioDevice interface without making a sound, so callers need no separate path
 * for a machine without audio.
 */
#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing; voices are numbered all the same.
class SilentAudioDevice : public AudioDevice {
 public:
  bool Silent() const override { return true; }
  // Numbers start at 1, as in SdlAudioDevice, which treats 0 as no voice.
  int Play(const AudioClip&, float, bool) override { return ++_lastVoice; }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  void SetPaused(int, bool) override {}
  void PlayMusic(const AudioClip&, float, bool) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}

 private:
  int _lastVoice = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through SDL2_mixer: effects decoded whole (cached per file), music streamed. Opening takes
// the audio subsystem of SDL; closing gives it back.
class SdlAudioDevice : public AudioDevice {
 public:
  // Null with a reason when there is no device to open.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
  // The mixer when it opens; otherwise a silent device and one warning: the game runs silent.
  static std::unique_ptr<AudioDevice> OpenOrSilent();

  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool Silent() const override { return false; }
  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;
  void PlayMusic(const AudioClip& clip, float volume, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;

 private:
  SdlAudioDevice();
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine

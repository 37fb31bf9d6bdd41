#pragma once

#include <memory>

namespace engine {

class AudioClip;

// Where sounds are heard. The engine keeps the time of what plays itself (from clip lengths), so a
// device only makes sound: the SDL mixer device (backend/sdl) when one opens, a silent one headless
// and when no device is available. Volumes are 0..1, the listener's already applied.
class AudioDevice {
 public:
  virtual ~AudioDevice();
  virtual bool Silent() const = 0;
  // Starts the clip on a free voice; the voice's number (not 0) for the calls below.
  virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
  // Calls naming a voice that has ended or been reused do nothing.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  // The one streamed music track.
  virtual void PlayMusic(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;

  // The device in use: a silent one until a backend opens another.
  static AudioDevice& Current();
  // Null goes back to silence.
  static void Use(std::unique_ptr<AudioDevice> device);
};

}  // namespace engine

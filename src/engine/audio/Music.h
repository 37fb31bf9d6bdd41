#pragma once

namespace engine {

class AudioClip;

// The streamed music track of the running world: one at a time, looping unless told otherwise, at
// its own volume times the listener's. It ignores the listener's pause. Like sources, it keeps
// time from the clip's length, so a track that does not loop stops playing on time.
class Music {
 public:
  static void Play(const AudioClip& clip, bool loop = true);
  static void Stop();
  static bool IsPlaying();
  // The track playing, or null.
  static const AudioClip* Clip();
  static float Volume();
  static void SetVolume(float volume);
};

}  // namespace engine

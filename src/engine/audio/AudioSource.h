#pragma once

#include "engine/Behaviour.h"

namespace engine {

class AudioClip;
template <class T>
class TypeDescription;

// Plays one clip at a time. It is playing from Play() until Stop(), or until the clip's length has
// passed on its clock (real time, held while the listener is paused unless it ignores the pause);
// a looping source plays until stopped. Headless and without a device nothing is heard but the
// timing is the same. Disabling the source stops it; with playOnEnable, enabling it plays.
// Loop and the pause setting are read when Play() starts the clip.
class AudioSource : public Behaviour {
 public:
  const AudioClip* Clip() const { return _clip; }
  void SetClip(const AudioClip* clip) { _clip = clip; }
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // A muted source plays on, silent; its volume is kept for when it is unmuted.
  bool Mute() const { return _mute; }
  void SetMute(bool mute);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool PlayOnEnable() const { return _playOnEnable; }
  void SetPlayOnEnable(bool play) { _playOnEnable = play; }
  bool IgnoreListenerPause() const { return _ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }

  // Starts the clip from its beginning (a playing clip restarts). Without a clip nothing plays; a
  // disabled source logs a warning and does not play.
  void Play();
  void Stop();
  bool IsPlaying();
  // Seconds into the clip (within the current loop).
  double Time();

  // Called by the audio system when the listener's volume or pause changes.
  void RefreshVolume();
  void RefreshPause(bool paused);

  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(TypeDescription<AudioSource>& d);

 private:
  double Clock() const;
  float HeardVolume() const;

  const AudioClip* _clip = nullptr;
  float _volume = 1.0f;
  bool _mute = false;
  bool _loop = false;
  bool _playOnEnable = false;
  bool _ignoreListenerPause = false;

  bool _playing = false;
  bool _playingLoop = false;
  bool _playingIgnoresPause = false;
  const AudioClip* _playingClip = nullptr;
  double _start = 0.0;
  int _voice = 0;
};

}  // namespace engine

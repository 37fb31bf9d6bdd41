#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;
class World;

// The audio state of one world (World::Subsystem<AudioSystem>()): the listener's volume and pause,
// the music track, and the clocks sounds play on. Sounds run on real time: the time scale does not
// touch them. The listener's pause stops the pausable clock, which every source follows unless it
// ignores the pause; music ignores it.
class AudioSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  bool Paused() const { return _paused; }
  void SetPaused(bool paused);

  double RealClock() const;
  // Real time less the time the listener spent paused.
  double PausableClock() const;

  void PlayMusic(const AudioClip& clip, bool loop);
  void StopMusic();
  bool MusicPlaying();
  const AudioClip* MusicClip() const { return _musicPlaying ? _musicClip : nullptr; }
  float MusicVolume() const { return _musicVolume; }
  void SetMusicVolume(float volume);

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

 private:
  std::vector<AudioSource*> LiveSources();

  World& _world;
  float _volume = 1.0f;
  bool _paused = false;
  double _pausedSince = 0.0;
  double _pausedTotal = 0.0;
  std::vector<Ref<AudioSource>> _sources;
  const AudioClip* _musicClip = nullptr;
  bool _musicLoop = true;
  bool _musicPlaying = false;
  double _musicStart = 0.0;
  float _musicVolume = 1.0f;
};

}  // namespace engine

/*
 * Holds the listener's volume and pause, the music track and the clocks of one world. Registered
 * sources are told when the volume or pause changes, and time their clips on RealClock or
 * PausableClock. Music is timed on RealClock, so a pause does not hold it back.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {
constexpr double kAudioSystemTimeMargin = 1e-6;
}  // namespace

AudioSystem::AudioSystem(World& world) : _world(world) {}

AudioSystem::~AudioSystem() {
  if (_musicPlaying) AudioDevice::Current().StopMusic();
}

AudioSystem& AudioSystem::Current() { return World::Require().Subsystem<AudioSystem>(); }

double AudioSystem::RealClock() const { return _world.GetTime().realTime; }

double AudioSystem::PausableClock() const {
  const double now = RealClock();
  // Paused at 10 s and resumed at 14 s, this reads 16 at 20 s. During the pause the last term
  // grows as fast as `now`, so the clock stands at 10.
  return now - _pausedTotal - (_paused ? now - _pausedSince : 0.0);
}

// Drops references to destroyed sources first, so the pointers handed out are not null. The result
// is a separate list, which later changes to `_sources` do not disturb.
std::vector<AudioSource*> AudioSystem::LiveSources() {
  std::erase_if(_sources, [](const Ref<AudioSource>& s) { return !s; });
  std::vector<AudioSource*> live;
  for (const Ref<AudioSource>& s : _sources) live.push_back(s.Get());
  return live;
}

void AudioSystem::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  for (AudioSource* source : LiveSources()) source->RefreshVolume();
  if (_musicPlaying) AudioDevice::Current().SetMusicVolume(_musicVolume * _volume);
}

void AudioSystem::SetPaused(bool paused) {
  // A repeated pause must not move `_pausedSince`, or the time already spent paused would be
  // missing from `_pausedTotal`.
  if (paused == _paused) return;
  const double now = RealClock();
  if (paused) {
    _pausedSince = now;
  } else {
    _pausedTotal += now - _pausedSince;
  }
  _paused = paused;
  for (AudioSource* source : LiveSources()) source->RefreshPause(paused);
}

void AudioSystem::Register(AudioSource& source) {
  // A source registers when enabled and again at each Play, so duplicates are expected and
  // skipped.
  if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase_if(_sources, [&source](const Ref<AudioSource>& s) { return !s || s.Get() == &source; });
}

void AudioSystem::PlayMusic(const AudioClip& clip, bool loop) {
  _musicClip = &clip;
  _musicLoop = loop;
  _musicPlaying = true;
  _musicStart = RealClock();
  AudioDevice::Current().PlayMusic(clip, _musicVolume * _volume, loop);
}

void AudioSystem::StopMusic() {
  if (!_musicPlaying) return;
  _musicPlaying = false;
  AudioDevice::Current().StopMusic();
}

bool AudioSystem::MusicPlaying() {
  // The end of a track that does not loop is found here, when someone asks; until then
  // `_musicPlaying` stays true.
  if (_musicPlaying && !_musicLoop && RealClock() - _musicStart + kAudioSystemTimeMargin >= _musicClip->Length()) StopMusic();
  return _musicPlaying;
}

void AudioSystem::SetMusicVolume(float volume) {
  _musicVolume = std::clamp(volume, 0.0f, 1.0f);
  // The device gets the product of both volumes: music at 0.5 under a listener at 0.5 plays at
  // 0.25.
  if (_musicPlaying) AudioDevice::Current().SetMusicVolume(_musicVolume * _volume);
}

}  // namespace engine

/*
 * Plays a clip on the current AudioDevice but keeps the time itself: Play notes the start on a
 * clock of the world's AudioSystem, and IsPlaying and Time measure from there against the clip's
 * length. The end of a clip that does not loop is noticed when one of them is called, which then
 * runs Stop. Sources register with the AudioSystem, which passes on changes of the listener's
 * volume and pause.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace engine {
namespace {
constexpr double kAudioSourceTimeMargin = 1e-6;
}  // namespace

// Goes by the pause setting captured in Play: the two clocks can differ, so switching between them
// during a clip would make `_start` meaningless.
double AudioSource::Clock() const {
  AudioSystem& audio = GetSceneObject().GetWorld().Subsystem<AudioSystem>();
  return _playingIgnoresPause ? audio.RealClock() : audio.PausableClock();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  RefreshVolume();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  RefreshVolume();
}

float AudioSource::HeardVolume() const {
  return _mute ? 0.0f : _volume * GetSceneObject().GetWorld().Subsystem<AudioSystem>().Volume();
}

void AudioSource::RefreshVolume() {
  if (_playing) AudioDevice::Current().SetVolume(_voice, HeardVolume());
}

void AudioSource::RefreshPause(bool paused) {
  if (_playing && !_playingIgnoresPause) AudioDevice::Current().SetPaused(_voice, paused);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning(GetSceneObject().Name() + ": a disabled audio source cannot play");
    return;
  }
  // Comes before the clip check, so Play without a clip still ends the sound that was playing.
  Stop();
  if (!_clip) return;
  AudioSystem& audio = GetSceneObject().GetWorld().Subsystem<AudioSystem>();
  audio.Register(*this);
  _playingClip = _clip;
  _playingLoop = _loop;
  _playingIgnoresPause = _ignoreListenerPause;
  // Clock() depends on `_playingIgnoresPause`, which must be set by now.
  _start = Clock();
  _playing = true;
  _voice = AudioDevice::Current().Play(*_clip, HeardVolume(), _loop);
  // RefreshPause is called when the pause changes, so a voice started during a pause has to be
  // held here.
  if (audio.Paused() && !_playingIgnoresPause) AudioDevice::Current().SetPaused(_voice, true);
}

void AudioSource::Stop() {
  if (!_playing) return;
  _playing = false;
  AudioDevice::Current().Stop(_voice);
  _voice = 0;
}

bool AudioSource::IsPlaying() {
  // The margin absorbs rounding in the clock subtraction: a 0.5 s clip counts as ended at
  // 0.4999995 s.
  if (_playing && !_playingLoop && Clock() - _start + kAudioSourceTimeMargin >= _playingClip->Length()) Stop();
  return _playing;
}

double AudioSource::Time() {
  if (!IsPlaying()) return 0.0;
  const double elapsed = Clock() - _start;
  const double length = _playingClip->Length();
  // A looping 2 s clip reads 1 after 5 s. The length test keeps fmod from dividing by zero, which
  // would give NaN.
  return _playingLoop && length > 0.0 ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

void AudioSource::OnEnabled() {
  GetSceneObject().GetWorld().Subsystem<AudioSystem>().Register(*this);
  if (_playOnEnable) Play();
}

void AudioSource::OnDisabled() {
  Stop();
  GetSceneObject().GetWorld().Subsystem<AudioSystem>().Unregister(*this);
}

void AudioSource::Describe(TypeDescription<AudioSource>& d) {
  d.Optional("clip", &AudioSource::_clip);
  d.Optional("volume", &AudioSource::_volume);
  d.Optional("mute", &AudioSource::_mute);
  d.Optional("loop", &AudioSource::_loop);
  d.Optional("playOnEnable", &AudioSource::_playOnEnable);
  d.Optional("ignoreListenerPause", &AudioSource::_ignoreListenerPause);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::AudioSource, "AudioSource")

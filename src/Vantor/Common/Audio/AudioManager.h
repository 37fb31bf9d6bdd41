#pragma once

#include <utility>
#include <vector>

#include "Vantor/Common/Audio/MusicSwitchType.h"
#include "Vantor/Utils/Singleton/ApplicationSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Vantor::Common::Profiles {
class ProfileManager;
}

namespace Vantor::Common::Audio {

class AudioData;
class IAudioComponent;

// The game's one audio service, kept across scene loads. Music plays on a single looping channel
// (on a child object "Music"), switched at once or by fading out and in. Effects play on pooled
// channels: a channel that has finished is reused, and a new one is made only when every channel
// of the list is busy; channels are never destroyed here. Every effect channel plays at its own
// factor (the effect's volume) times the player's sound volume; the music at the track's volume
// times the player's music volume. The manager's own channels keep playing while the listener is
// paused, so menus and music go on sounding over a paused level.
//
// Both player volumes are read from the active profile when the manager is made (when no player is
// active yet, from the first one active when music or a sound is next played); the options and
// player screens pass later changes in through SetSoundVolume and SetMusicVolume.
//
// The scene switcher stops the manager's effects at the start and the end of every switch; the
// manager signs up for that when it is made and signs off when it goes.
class AudioManager : public Vantor::Utils::Singleton::ApplicationSingleton<AudioManager> {
 public:
  // The volumes of a new player, used when no profile is active.
  static constexpr float DefaultVolume = 0.5f;
  // Fades move the music's volume by this much every step, a step being this many seconds of
  // real time: a fade from full volume takes about a second.
  static constexpr float FadeStep = 0.02f;
  static constexpr double FadeStepSeconds = 0.02;

  void Init() override;
  void OnDestroyed() override;

  void SetSoundVolume(float volume);
  void SetMusicVolume(float volume);
  // Goes over to a track; nothing happens when that clip is already on the music channel (whatever
  // the volume). No clip fades or cuts the music to silence. Each call that switches runs its own
  // routine; a later switch takes over from an earlier one still fading, from the volume reached.
  void PlayMusic(const engine::AudioClip* music, MusicSwitchType musicSwitchType, float volume = 1.0f);
  // Plays an effect on a free channel of the component's list (or of the manager's own list when
  // there is no component), making a channel when all are busy, and gives back the channel. No
  // effect (or one without a clip) plays nothing and gives none.
  engine::AudioSource* PlaySound(IAudioComponent* audioComponent, const AudioData* audioData);
  // Stops the channel, clears its clip and forgets its factor. None is ignored.
  void StopSound(engine::AudioSource* source);
  // The same for a channel kept by a caller, but only while it still holds that effect's clip: a
  // pooled channel that has finished may be playing another sound by now.
  void StopSound(engine::AudioSource* source, const AudioData* audioData);
  // Stops the manager's own channels; those of level-object audio components are left alone.
  void StopAllSounds();

  engine::AudioSource* MusicAudioSource() const { return _musicAudioSource.Get(); }
  const std::vector<engine::Ref<engine::AudioSource>>& AudioSources() const { return _audioSources; }
  // The current track's own volume factor.
  float MusicVolume() const { return _musicVolume; }
  float ProfileMusicVolume() const { return _profileMusicVolume; }
  float ProfileSoundVolume() const { return _profileSoundVolume; }

 private:
  // Takes both volumes from the active player, if there is one; true when it did.
  bool ReadProfileVolumes(Vantor::Common::Profiles::ProfileManager* store);
  engine::Routine SwitchMusic(const engine::AudioClip* music, MusicSwitchType musicSwitchType, float volume);
  engine::AudioSource* MusicChannel();
  engine::AudioSource* FreeChannel(std::vector<engine::Ref<engine::AudioSource>>& channels);
  engine::AudioSource* NewChannel(engine::SceneObject& host, bool ignoreListenerPause);
  void SetFactor(engine::AudioSource& source, float factor);
  void ForgetFactor(engine::AudioSource& source);

  std::vector<std::pair<engine::Ref<engine::AudioSource>, float>> _volumesBySounds;
  std::vector<engine::Ref<engine::AudioSource>> _audioSources;
  engine::Ref<engine::AudioSource> _musicAudioSource;
  float _musicVolume = 1.0f;
  float _profileMusicVolume = DefaultVolume;
  float _profileSoundVolume = DefaultVolume;
  bool _volumesRead = false;
  long long _musicSwitches = 0;
  int _stopAllSoundsKey = 0;
};

}  // namespace Vantor::Common::Audio

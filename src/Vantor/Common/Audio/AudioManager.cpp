#include "Vantor/Common/Audio/AudioManager.h"

#include <algorithm>

#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/IAudioComponent.h"
#include "Vantor/Common/Profiles/PlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Vantor::Common::Audio {

using engine::AudioSource;
using engine::Ref;
using Profiles::PlayerProfile;
using Profiles::ProfileManager;

void AudioManager::Init() {
  // The store is opened here only once the game has fixed where the profiles live; before that
  // (tools, tests) an open store is read if there is one, and a new player's volumes used if not.
  _profileSoundVolume = DefaultVolume;
  _profileMusicVolume = DefaultVolume;
  _volumesRead = ReadProfileVolumes(
      ProfileManager::ProfilesPath().empty() ? ProfileManager::ExistingInstance() : ProfileManager::Instance());
  _volumesBySounds.clear();
  _audioSources.clear();
  MusicChannel();
  // Through a handle: a world torn down without its destruction hooks leaves nothing to call.
  SceneManagement::SceneSwitcher::StopAllSoundsHandler().Remove(_stopAllSoundsKey);
  _stopAllSoundsKey = SceneManagement::SceneSwitcher::StopAllSoundsHandler().Add([self = Ref<AudioManager>(this)] {
    if (AudioManager* audio = self.Get()) audio->StopAllSounds();
  });
}

void AudioManager::OnDestroyed() {
  ApplicationSingleton<AudioManager>::OnDestroyed();
  SceneManagement::SceneSwitcher::StopAllSoundsHandler().Remove(_stopAllSoundsKey);
  _stopAllSoundsKey = 0;
}

bool AudioManager::ReadProfileVolumes(ProfileManager* store) {
  const PlayerProfile* player = store ? store->GetActiveProfile<PlayerProfile>() : nullptr;
  if (!player) return false;
  _profileSoundVolume = player->SoundVolume();
  _profileMusicVolume = player->MusicVolume();
  return true;
}

AudioSource* AudioManager::MusicChannel() {
  if (AudioSource* channel = _musicAudioSource.Get()) return channel;
  engine::SceneObject* object = GetSceneObject().GetWorld().CreateObject("Music", &GetSceneObject());
  AudioSource* channel = object->AddComponent<AudioSource>();
  channel->SetLoop(true);
  channel->SetIgnoreListenerPause(true);
  _musicAudioSource = Ref<AudioSource>(channel);
  return channel;
}

void AudioManager::SetSoundVolume(float volume) {
  _profileSoundVolume = volume;
  _volumesRead = true;
  std::erase_if(_volumesBySounds, [](const auto& entry) { return !entry.first; });
  for (const auto& [source, factor] : _volumesBySounds) source->SetVolume(factor * volume);
}

void AudioManager::SetMusicVolume(float volume) {
  _profileMusicVolume = volume;
  _volumesRead = true;
  if (AudioSource* channel = _musicAudioSource.Get()) channel->SetVolume(_musicVolume * volume);
}

void AudioManager::PlayMusic(const engine::AudioClip* music, MusicSwitchType musicSwitchType, float volume) {
  if (!_volumesRead) _volumesRead = ReadProfileVolumes(ProfileManager::ExistingInstance());
  if (AudioSource* channel = _musicAudioSource.Get(); channel && channel->Clip() == music) return;
  StartRoutine(SwitchMusic(music, musicSwitchType, volume));
}

engine::Routine AudioManager::SwitchMusic(const engine::AudioClip* music, MusicSwitchType musicSwitchType,
                                          float volume) {
  // A later switch takes over from this one at its next step: two fades running side by side
  // would pull the volume up and down by turns and neither would ever end.
  const long long serial = ++_musicSwitches;
  // Real time: music goes on in a paused level, and so do its fades. A silent channel has nothing
  // to fade out.
  if (musicSwitchType == MusicSwitchType::Fade) {
    while (MusicChannel()->IsPlaying() && MusicChannel()->Volume() > 0.0f) {
      co_await engine::RealSeconds(FadeStepSeconds);
      if (serial != _musicSwitches) co_return;
      AudioSource* channel = MusicChannel();
      channel->SetVolume(channel->Volume() - FadeStep);
    }
  }
  _musicVolume = volume;
  // A channel's volume stops at 1: a louder target would never be reached by the fade.
  const float target = std::clamp(volume * _profileMusicVolume, 0.0f, 1.0f);
  AudioSource* channel = MusicChannel();
  channel->SetClip(music);
  channel->SetLoop(true);
  channel->Play();
  if (musicSwitchType != MusicSwitchType::Fade) {
    channel->SetVolume(target);
    co_return;
  }
  channel->SetVolume(0.0f);
  while (MusicChannel()->Volume() < target) {
    co_await engine::RealSeconds(FadeStepSeconds);
    if (serial != _musicSwitches) co_return;
    channel = MusicChannel();
    channel->SetVolume(std::min(channel->Volume() + FadeStep, target));
  }
  MusicChannel()->SetVolume(target);
}

AudioSource* AudioManager::FreeChannel(std::vector<Ref<AudioSource>>& channels) {
  std::erase_if(channels, [](const Ref<AudioSource>& channel) { return !channel; });
  for (const Ref<AudioSource>& channel : channels) {
    // A channel on an inactive object is not playing, but it cannot play either.
    if (!channel->IsPlaying() && channel->IsActiveAndEnabled()) return channel.Get();
  }
  return nullptr;
}

AudioSource* AudioManager::NewChannel(engine::SceneObject& host, bool ignoreListenerPause) {
  AudioSource* channel = host.AddComponent<AudioSource>();
  channel->SetPlayOnEnable(false);
  channel->SetIgnoreListenerPause(ignoreListenerPause);
  return channel;
}

AudioSource* AudioManager::PlaySound(IAudioComponent* audioComponent, const AudioData* audioData) {
  if (!audioData || !audioData->Sound()) {
    engine::Log::Warning(audioData ? "AudioManager: the sound \"" + audioData->Id() + "\" has no clip"
                                   : std::string("AudioManager: no sound to play"));
    return nullptr;
  }
  if (!_volumesRead) _volumesRead = ReadProfileVolumes(ProfileManager::ExistingInstance());
  std::vector<Ref<AudioSource>>& channels = audioComponent ? audioComponent->AudioSources() : _audioSources;
  AudioSource* channel = FreeChannel(channels);
  if (!channel) {
    channel = audioComponent ? NewChannel(audioComponent->AudioSourcesObject(), false) : NewChannel(GetSceneObject(), true);
    channels.emplace_back(channel);
  }
  SetFactor(*channel, audioData->Volume());
  // A reused channel starts afresh: whoever muted it last let it go.
  channel->SetMute(false);
  channel->SetVolume(audioData->Volume() * _profileSoundVolume);
  channel->SetClip(audioData->Sound());
  channel->SetLoop(audioData->Loop());
  channel->Play();
  return channel;
}

void AudioManager::StopSound(AudioSource* source) {
  if (!source) return;
  source->Stop();
  source->SetClip(nullptr);
  ForgetFactor(*source);
}

void AudioManager::StopSound(AudioSource* source, const AudioData* audioData) {
  if (source && audioData && source->Clip() == audioData->Sound()) StopSound(source);
}

void AudioManager::StopAllSounds() {
  for (const Ref<AudioSource>& channel : _audioSources) {
    if (AudioSource* source = channel.Get()) source->Stop();
  }
}

void AudioManager::SetFactor(AudioSource& source, float factor) {
  std::erase_if(_volumesBySounds, [](const auto& entry) { return !entry.first; });
  for (auto& [known, knownFactor] : _volumesBySounds) {
    if (known.Get() == &source) {
      knownFactor = factor;
      return;
    }
  }
  _volumesBySounds.emplace_back(Ref<AudioSource>(&source), factor);
}

void AudioManager::ForgetFactor(AudioSource& source) {
  std::erase_if(_volumesBySounds, [&source](const auto& entry) { return !entry.first || entry.first.Get() == &source; });
}

}  // namespace Vantor::Common::Audio

/*
 * Starts and stops sounds as the component's state changes and remembers which ones it has
 * started. The base class calls OnActivationComplete at the end of the frame to play the state's
 * list, and DeactivateCurrentState on leaving it. Both work on _activeSounds, which pairs each
 * sound with its channel and holds a sound at most once. The audio manager does the actual
 * playing, and the records are kept even when there is none.
 */
#include "Vantor/Game/LevelObject/Components/AudioComponent/AudioComponent.h"

#include <algorithm>

#include "Vantor/Common/Audio/AudioManager.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::AudioComponent {

using ::Vantor::Common::Audio::AudioData;
using ::Vantor::Common::Audio::AudioManager;

void AudioComponentState::Describe(engine::TypeDescription<AudioComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Optional("audioDataList", &AudioComponentState::_audioDataList);
}

void AudioComponent::Describe(engine::TypeDescription<AudioComponent>& d) { d.Base<BaseComponent>(); }

// Sounds are told apart by address, and a sound recorded with an empty channel still counts.
bool AudioComponent::IsRecorded(const AudioData* audioData) const {
  return std::any_of(_activeSounds.begin(), _activeSounds.end(), [audioData](const auto& entry) { return entry.first == audioData; });
}

engine::AudioSource* AudioComponent::ChannelOf(const AudioData* audioData) const {
  for (const auto& [data, channel] : _activeSounds) {
    if (data == audioData) return channel.Get();
  }
  return nullptr;
}

void AudioComponent::PlaySound(const AudioData* audioData) {
  // A recorded sound is not started again, even if its playback has ended by itself: the record
  // goes only through StopSound or on leaving the state.
  if (!audioData || IsRecorded(audioData)) return;
  // Without an audio manager the sound is recorded with no channel.
  engine::AudioSource* channel = nullptr;
  if (auto* manager = AudioManager::ExistingInstance()) channel = manager->PlaySound(this, audioData);
  _activeSounds.emplace_back(audioData, engine::Ref<engine::AudioSource>(channel));
}

void AudioComponent::StopSound(const AudioData* audioData) {
  const auto found = std::find_if(_activeSounds.begin(), _activeSounds.end(), [audioData](const auto& entry) { return entry.first == audioData; });
  if (found == _activeSounds.end()) return;
  if (auto* manager = AudioManager::ExistingInstance()) manager->StopSound(found->second.Get());
  _activeSounds.erase(found);
}

void AudioComponent::OnActivationComplete() {
  // A sound listed twice starts once. The same check covers two states taken in one frame, where
  // this step runs twice for the later state.
  for (const AudioData* audioData : CurrentState()->AudioDataList()) PlaySound(audioData);
}

void AudioComponent::DeactivateCurrentState() {
  auto* manager = AudioManager::ExistingInstance();
  for (const auto& [data, channel] : _activeSounds) {
    // A one-shot that may not be interrupted plays to its end.
    if (manager && data && (data->Interruptable() || data->Loop())) manager->StopSound(channel.Get());
  }
  // One-shots left playing lose their record as well, so the next state may start the same sound
  // anew while the old one still sounds.
  _activeSounds.clear();
}

void AudioComponent::OnDestroyed() {
  if (auto* manager = AudioManager::ExistingInstance()) {
    // Goes through the channels on the scene object rather than _activeSounds, because one-shots
    // that outlived their state are no longer recorded there.
    for (engine::AudioSource* channel : GetSceneObject().GetComponents<engine::AudioSource>()) manager->StopSound(channel);
  }
  _audioSources.clear();
}

}  // namespace Vantor::Game::LevelObject::Components::AudioComponent

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::AudioComponent::AudioComponentStateType, "AudioComponentStateType",
                     {{"Base", Vantor::Game::LevelObject::Components::AudioComponent::AudioComponentStateType::Base}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::AudioComponent::AudioComponentState, "AudioComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::AudioComponent::AudioComponent, "AudioComponent")

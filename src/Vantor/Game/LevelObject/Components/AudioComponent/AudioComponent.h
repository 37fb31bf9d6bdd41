#pragma once

#include <utility>
#include <vector>

#include "Vantor/Common/Audio/IAudioComponent.h"
#include "Vantor/Game/LevelObject/Components/AudioComponent/AudioComponentState.h"
#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "engine/audio/AudioSource.h"

namespace Vantor::Game::LevelObject::Components::AudioComponent {

// Plays its level object's sounds per state through the audio manager, on channels of its own
// object. A state's sounds start at the end of the frame the state is taken; leaving the state
// stops the looping and interruptable ones, while one-shots that may not be interrupted play out.
class AudioComponent : public BaseComponent<AudioComponentState, AudioComponentStateType>, public ::Vantor::Common::Audio::IAudioComponent {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<AudioComponent>& d);

  std::vector<engine::Ref<engine::AudioSource>>& AudioSources() override { return _audioSources; }
  engine::SceneObject& AudioSourcesObject() override { return GetSceneObject(); }

  void PlaySound(const ::Vantor::Common::Audio::AudioData* audioData);
  void StopSound(const ::Vantor::Common::Audio::AudioData* audioData);
  // The channel a sound plays on, or none (also when it was recorded without an audio manager).
  engine::AudioSource* ChannelOf(const ::Vantor::Common::Audio::AudioData* audioData) const;
  bool IsRecorded(const ::Vantor::Common::Audio::AudioData* audioData) const;

  void OnDestroyed() override;

 protected:
  void ActivateCurrentState() override {}
  void OnActivationComplete() override;
  void DeactivateCurrentState() override;

 private:
  std::vector<engine::Ref<engine::AudioSource>> _audioSources;
  std::vector<std::pair<const ::Vantor::Common::Audio::AudioData*, engine::Ref<engine::AudioSource>>> _activeSounds;
};

}  // namespace Vantor::Game::LevelObject::Components::AudioComponent

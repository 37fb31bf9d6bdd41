#pragma once

#include "Game/Level/NoResourceEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Vantor::Common::Audio {
class AudioData;
}

namespace Level {

// Plays the missing-resources sound when the player orders what the stock cannot pay, at most once
// in 0.2 seconds of real time however many resources are short. It listens from creation to
// destruction.
class NoResoureSound : public engine::Behaviour {
 public:
  // Authored fields: noResourceSound.
  static void Describe(engine::TypeDescription<NoResoureSound>& d);

  static constexpr double Interval = 0.2;

  void OnCreated() override;
  // Stops the wait and clears the mark, so that a sound comes again once it is enabled again.
  void OnDisabled() override;
  void OnDestroyed() override;

  bool IsPlaying() const { return isPlaying; }
  engine::AudioSource* NoResourceAudioSource() const { return _noResourceAudioSource.Get(); }
  int PlayCount() const { return _playCount; }

  bool isPlaying = false;

 private:
  void OnNoResource(const NoResourceEvent& event);
  engine::Routine Play();

  const ::Vantor::Common::Audio::AudioData* _noResourceSound = nullptr;
  engine::Ref<engine::AudioSource> _noResourceAudioSource;
  bool _listening = false;
  int _playCount = 0;
};

}  // namespace Level

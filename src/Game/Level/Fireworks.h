#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Common::Audio {
class AudioData;
}

namespace Level {

// The win window's fireworks. When created it moves its first child (the effect) under the level's
// object and hides it; Show lights it a tenth of a second of game time later, with its sound (played
// through the audio manager).
class Fireworks : public engine::Behaviour {
 public:
  // Authored fields: fireworksSound.
  static void Describe(engine::TypeDescription<Fireworks>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  void Show();
  engine::SceneObject* Effect() const { return _firework.Get(); }
  engine::AudioSource* FireworksAudioSource() const { return _fireworksAudioSource.Get(); }

 private:
  engine::Routine ShowAfterDelay();

  const ::Vantor::Common::Audio::AudioData* _fireworksSound = nullptr;
  engine::Ref<engine::AudioSource> _fireworksAudioSource;
  engine::Ref<engine::SceneObject> _firework;
};

}  // namespace Level

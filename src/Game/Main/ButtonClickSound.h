#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Common::Audio {
class AudioData;
}

namespace Main {

// Plays a sound when its UI element is clicked. It does not take the click: the element's button
// (and whatever lies below) still gets it.
class ButtonClickSound : public engine::Behaviour {
 public:
  // Authored fields: audioData.
  static void Describe(engine::TypeDescription<ButtonClickSound>& d);

  void OnPointerClick(engine::PointerEventData& data) override;

  const ::Vantor::Common::Audio::AudioData* GetAudioData() const { return _audioData; }
  void SetAudioData(const ::Vantor::Common::Audio::AudioData* audioData) { _audioData = audioData; }

 private:
  const ::Vantor::Common::Audio::AudioData* _audioData = nullptr;
};

}  // namespace Main

#pragma once

#include "engine/content/Asset.h"

namespace engine {
class AudioClip;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Vantor::Common::Audio {

// A sound effect as the game plays it: the clip, its own volume factor (0..1, multiplied by the
// player's sound volume), whether it loops, and whether a newer sound of a level object's audio
// component may cut it off.
// {"id": "sounds/Click", "type": "AudioData", "sound": "clips/Click", "volume": 0.8}
class AudioData : public engine::Asset {
 public:
  // Authored fields: sound (required), volume (1 when absent), loop, interruptable.
  static void Describe(engine::TypeDescription<AudioData>& d);

  const engine::AudioClip* Sound() const { return _sound; }
  void SetSound(const engine::AudioClip* sound) { _sound = sound; }
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = volume; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool Interruptable() const { return _interruptable; }
  void SetInterruptable(bool interruptable) { _interruptable = interruptable; }

 private:
  const engine::AudioClip* _sound = nullptr;
  float _volume = 1.0f;
  bool _loop = false;
  bool _interruptable = false;
};

}  // namespace Vantor::Common::Audio

#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace Vantor::Common::Audio {

// What the audio manager needs of a level object's audio component: its own list of channels,
// which the manager fills and reuses, and the scene object new channels are made on.
class IAudioComponent {
 public:
  virtual ~IAudioComponent() = default;
  virtual std::vector<engine::Ref<engine::AudioSource>>& AudioSources() = 0;
  virtual engine::SceneObject& AudioSourcesObject() = 0;
};

}  // namespace Vantor::Common::Audio

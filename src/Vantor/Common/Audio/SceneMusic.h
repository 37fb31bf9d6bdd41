#pragma once

#include "Vantor/Common/Audio/MusicSwitchType.h"
#include "engine/Behaviour.h"

namespace engine {
class AudioClip;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Vantor::Common::Audio {

// Starts the scene's music before the scene's first frame. A track already playing from the
// scene before goes on undisturbed.
class SceneMusic : public engine::Behaviour {
 public:
  // Authored fields: musicClip, musicVolume (1 when absent), musicSwitchType (Immediate when absent).
  static void Describe(engine::TypeDescription<SceneMusic>& d);

  void OnFirstFrame() override;

  const engine::AudioClip* MusicClip() const { return _musicClip; }
  float MusicVolume() const { return _musicVolume; }
  MusicSwitchType GetMusicSwitchType() const { return _musicSwitchType; }

 protected:
  void PlayMusic() const;

 private:
  const engine::AudioClip* _musicClip = nullptr;
  float _musicVolume = 1.0f;
  MusicSwitchType _musicSwitchType = MusicSwitchType::Immediate;
};

}  // namespace Vantor::Common::Audio

/*
 * Hands the authored music settings to the audio manager when the component's first frame comes.
 * Describe binds each setting to a content name, so the fields must be filled before OnFirstFrame
 * runs.
 */
#include "Vantor/Common/Audio/SceneMusic.h"

#include "Vantor/Common/Audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Common::Audio {

void SceneMusic::Describe(engine::TypeDescription<SceneMusic>& d) {
  d.Optional("musicClip", &SceneMusic::_musicClip);
  d.Optional("musicVolume", &SceneMusic::_musicVolume);
  d.Optional("musicSwitchType", &SceneMusic::_musicSwitchType);
}

void SceneMusic::OnFirstFrame() { PlayMusic(); }

void SceneMusic::PlayMusic() const {
  // Without an audio manager instance the request is dropped, not kept for later.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(_musicClip, _musicSwitchType, _musicVolume);
}

}  // namespace Vantor::Common::Audio

ENGINE_REGISTER_ENUM(Vantor::Common::Audio::MusicSwitchType, "MusicSwitchType",
                     {{"Immediate", Vantor::Common::Audio::MusicSwitchType::Immediate},
                      {"Fade", Vantor::Common::Audio::MusicSwitchType::Fade}})
ENGINE_REGISTER_COMPONENT(Vantor::Common::Audio::SceneMusic, "SceneMusic")

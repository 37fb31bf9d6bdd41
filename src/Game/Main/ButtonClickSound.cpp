/*
 * Passes the configured audio data to the audio manager on each pointer click, after the base
 * class has handled the event.
 */
#include "Game/Main/ButtonClickSound.h"

#include <string>

#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Main {

using ::Vantor::Common::Audio::AudioManager;

void ButtonClickSound::Describe(engine::TypeDescription<ButtonClickSound>& d) {
  d.Optional("audioData", &ButtonClickSound::_audioData);
}

void ButtonClickSound::OnPointerClick(engine::PointerEventData& data) {
  Behaviour::OnPointerClick(data);
  // The field is optional in the content, so null can get here; the warning names the object to
  // make the entry easy to find.
  if (!_audioData) {
    engine::Log::Warning("audioData is null (" + GetSceneObject().Name() + ")");
    return;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(nullptr, _audioData);
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::ButtonClickSound, "ButtonClickSound")

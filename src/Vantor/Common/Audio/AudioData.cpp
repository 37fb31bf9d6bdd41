/*
 * Binds the authored keys of a sound effect to its fields and registers the asset type; optional
 * keys left out keep the defaults set in the class.
 */
#include "Vantor/Common/Audio/AudioData.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Common::Audio {

void AudioData::Describe(engine::TypeDescription<AudioData>& d) {
  d.Field("sound", &AudioData::_sound);
  d.Optional("volume", &AudioData::_volume);
  d.Optional("loop", &AudioData::_loop);
  d.Optional("interruptable", &AudioData::_interruptable);
}

}  // namespace Vantor::Common::Audio

ENGINE_REGISTER_ASSET(Vantor::Common::Audio::AudioData, "AudioData")

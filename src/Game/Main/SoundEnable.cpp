/*
 * Sets the listener's volume to 1 on every enable, whatever it was before; disabling does not put
 * the old value back.
 */
#include "Game/Main/SoundEnable.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Main {

void SoundEnable::Describe(engine::TypeDescription<SoundEnable>&) {}

void SoundEnable::OnEnabled() { engine::AudioListener::SetVolume(1.0f); }

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::SoundEnable, "SoundEnable")

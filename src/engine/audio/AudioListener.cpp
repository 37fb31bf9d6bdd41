/*
 * Keeps no state of its own: master volume and pause are read from and written to whichever
 * AudioSystem is current.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::Volume() { return AudioSystem::Current().Volume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetVolume(volume); }
bool AudioListener::Pause() { return AudioSystem::Current().Paused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Current().SetPaused(paused); }

}  // namespace engine

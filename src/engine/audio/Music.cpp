/*
 * Forwards each call to the current world's AudioSystem and holds no state of its own.
 */
#include "engine/audio/Music.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void Music::Play(const AudioClip& clip, bool loop) { AudioSystem::Current().PlayMusic(clip, loop); }
void Music::Stop() { AudioSystem::Current().StopMusic(); }
bool Music::IsPlaying() { return AudioSystem::Current().MusicPlaying(); }
// IsPlaying() is asked first because it retires a track that has run past its length; MusicClip()
// alone would still return it.
const AudioClip* Music::Clip() { return IsPlaying() ? AudioSystem::Current().MusicClip() : nullptr; }
float Music::Volume() { return AudioSystem::Current().MusicVolume(); }
void Music::SetVolume(float volume) { AudioSystem::Current().SetMusicVolume(volume); }

}  // namespace engine

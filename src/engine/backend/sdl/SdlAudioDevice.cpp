/*
 * Plays effects on SDL_mixer channels and music on its separate music stream. Callers hold voice
 * numbers, which are not reused, while the mixer reuses its channels; voiceOfChannel links the
 * two, and Stop, SetVolume and SetPaused look the channel up there. A voice whose channel has
 * passed to another sound is no longer found, so late calls for it do nothing. Files that fail to
 * load still get a voice, which keeps the callers' timing the same.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioDevice.h"

namespace engine {
namespace {
// Only the starting number: Play() doubles it when all channels are busy, 16 to 32 and so on.
constexpr int kFirstChannels = 16;

// Adding 0.5 rounds to the nearest mixer step: 0.7 of 128 is 89.6, which becomes 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

struct SdlAudioDevice::Impl {
  std::map<std::string, Mix_Chunk*> chunks;
  std::set<std::string> unplayable;  // files that failed to load, warned about once
  // Indexed by channel: the voice last started there, or 0 for none. A sound that ends by itself
  // leaves its number behind until the channel is used again.
  std::vector<int> voiceOfChannel;
  int lastVoice = 0;
  Mix_Music* music = nullptr;

  // Loads a file on first use and keeps it until the device closes. Null means it cannot be
  // loaded; the failure is remembered too, so the file is neither tried nor warned about again.
  Mix_Chunk* Chunk(const AudioClip& clip) {
    const std::string path = clip.Path().string();
    if (auto found = chunks.find(path); found != chunks.end()) return found->second;
    if (unplayable.count(path)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      unplayable.insert(path);
      Log::Warning("cannot play the sound " + path + ": " + Mix_GetError());
      return nullptr;
    }
    chunks[path] = chunk;
    return chunk;
  }

  int ChannelOf(int voice) const {
    // 0 marks a channel without a voice, so looking it up would match an idle channel.
    if (voice <= 0) return -1;
    for (size_t ch = 0; ch < voiceOfChannel.size(); ++ch) {
      if (voiceOfChannel[ch] == voice) return static_cast<int>(ch);
    }
    return -1;
  }
};

SdlAudioDevice::SdlAudioDevice() : _impl(std::make_unique<Impl>()) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // Undoes the steps taken so far, because no device object exists yet whose destructor would do
    // it.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  // Sized by what the mixer really allocated, so each channel number it returns has an entry.
  device->_impl->voiceOfChannel.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  return device;
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrSilent() {
  std::string error;
  if (auto device = Open(error)) return device;
  Log::Warning("no audio device (" + error + "): the game runs silent");
  return std::make_unique<SilentAudioDevice>();
}

SdlAudioDevice::~SdlAudioDevice() {
  // Playback stops before the chunks and music it reads from are freed, and both are freed while
  // the mixer is still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (_impl->music) Mix_FreeMusic(_impl->music);
  for (auto& [path, chunk] : _impl->chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  const int voice = ++_impl->lastVoice;
  Mix_Chunk* chunk = _impl->Chunk(clip);
  if (!chunk) return voice;  // timing goes on; nothing is heard
  // Channel -1 asks for a free one. The last argument counts repeats after the first play, so 0
  // plays once and -1 goes on until stopped.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: make more.
    const int count = Mix_AllocateChannels(static_cast<int>(_impl->voiceOfChannel.size()) * 2);
    // The table grows with the channels, or the index written below could lie past its end.
    _impl->voiceOfChannel.resize(static_cast<size_t>(count), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) return voice;
  Mix_Volume(channel, MixVolume(volume));
  _impl->voiceOfChannel[static_cast<size_t>(channel)] = voice;
  return voice;
}

void SdlAudioDevice::Stop(int voice) {
  const int channel = _impl->ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  // Forgets the voice, so a second Stop() does not halt the channel again.
  _impl->voiceOfChannel[static_cast<size_t>(channel)] = 0;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
  const int channel = _impl->ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::SetPaused(int voice, bool paused) {
  const int channel = _impl->ChannelOf(voice);
  if (channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void SdlAudioDevice::PlayMusic(const AudioClip& clip, float volume, bool loop) {
  // Frees the previous track first; if the new file then fails to load, no music plays.
  StopMusic();
  _impl->music = Mix_LoadMUS(clip.Path().string().c_str());
  if (!_impl->music) {
    Log::Warning("cannot play the music " + clip.Path().string() + ": " + Mix_GetError());
    return;
  }
  Mix_VolumeMusic(MixVolume(volume));
  // Unlike the repeats of Mix_PlayChannel, this counts plays, hence 1 for once.
  Mix_PlayMusic(_impl->music, loop ? -1 : 1);
}

void SdlAudioDevice::StopMusic() {
  // Halted before it is freed, since the mixer reads the file while it plays.
  Mix_HaltMusic();
  if (_impl->music) Mix_FreeMusic(_impl->music);
  _impl->music = nullptr;
}

void SdlAudioDevice::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

}  // namespace engine

/*
 * Adds an "audio" section to the run report and fills it from the running AudioManager. It only
 * looks for an existing manager, so writing a report never creates one.
 */
#include "Vantor/Common/Audio/AudioReport.h"

#include "Vantor/Common/Audio/AudioManager.h"
#include "engine/RunReport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Vantor::Common::Audio {

void AudioReport::Write(engine::World&, nlohmann::json& report) {
  AudioManager* audio = AudioManager::ExistingInstance();
  if (!audio) return;
  engine::AudioSource* music = audio->MusicAudioSource();
  const engine::AudioClip* track = music ? music->Clip() : nullptr;
  nlohmann::json playing = nlohmann::json::array();
  int channels = 0;
  for (const auto& channel : audio->AudioSources()) {
    engine::AudioSource* source = channel.Get();
    // A channel that has been destroyed is left out of the count.
    if (!source) continue;
    ++channels;
    // StopAllSounds leaves the clip in place, so a clip alone does not mean that the channel is
    // sounding.
    if (source->IsPlaying() && source->Clip()) playing.push_back(source->Clip()->Id());
  }
  report["audio"] = {{"music", track ? nlohmann::json(track->Id()) : nlohmann::json(nullptr)},
                     {"musicPlaying", music && music->IsPlaying()},
                     {"musicVolume", music ? music->Volume() : 0.0f},
                     {"soundVolume", audio->ProfileSoundVolume()},
                     {"profileMusicVolume", audio->ProfileMusicVolume()},
                     {"effectChannels", channels},
                     {"effectsPlaying", playing}};
}

namespace {
// The constant exists for its initialiser, which registers the section during static
// initialisation.
[[maybe_unused]] const bool kReportSectionAdded = [] {
  engine::RunReport::AddSection("audio", &AudioReport::Write);
  return true;
}();
}  // namespace

}  // namespace Vantor::Common::Audio

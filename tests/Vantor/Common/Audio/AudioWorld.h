/*
 * Gives the audio tests a world to run in, with process-wide settings that are put back when it
 * goes. A test sets the volumes with Player, makes things to play with Clip and Sound, and lets
 * time pass with Frames. The fixture owns the clips and sounds, so the plain pointers it hands out
 * last as long as it does.
 */
#pragma once

#include <memory>
#include <string>

#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Common/Profiles/TestPlayerProfile.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/AudioListener.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

namespace audiotest {

// A running world of frames of 0.02 s (one fade step each), a profiles folder of its own, and
// silent clips of the given lengths.
class AudioWorld {
 public:
  AudioWorld() : backend(0.02) {
    Vantor::Common::Profiles::ProfileFormat::RegisterProfileClass<TestPlayerProfile>();
    Vantor::Common::Profiles::ProfileManager::SetProfilesPath(folder / "profiles");
    world.SetBackend(&backend);
  }
  ~AudioWorld() {
    // The clips and sounds are declared after the world and so destroyed before it. Shutting down
    // here ends playback while they still exist.
    world.Shutdown();
    Vantor::Common::Profiles::ProfileManager::SetProfilesPath({});
    // These settings are static, so a pause or time scale left by one test would carry into the
    // next in the same process.
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetPause(false);
    engine::AudioListener::SetVolume(1.0f);
  }

  // A player with these volumes becomes active.
  void Player(float soundVolume, float musicVolume) {
    auto* store = Vantor::Common::Profiles::ProfileManager::Instance();
    store->SetActiveProfile<TestPlayerProfile>("Ann");
    auto* player = store->GetActiveProfile<TestPlayerProfile>();
    player->SetSoundVolume(soundVolume);
    player->SetMusicVolume(musicVolume);
  }
  const engine::AudioClip* Clip(const std::string& name, double seconds) {
    WriteWav(folder / (name + ".wav"), seconds);
    std::string error;
    // The vector holds unique pointers, so a clip keeps its address when later ones make the
    // vector grow.
    return _clips.emplace_back(engine::AudioClip::Load(folder / (name + ".wav"), error)).get();
  }
  const Vantor::Common::Audio::AudioData* Sound(const engine::AudioClip* clip, float volume, bool loop = false) {
    auto& data = _sounds.emplace_back(std::make_unique<Vantor::Common::Audio::AudioData>());
    data->SetSound(clip);
    data->SetVolume(volume);
    data->SetLoop(loop);
    return data.get();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }

  testsupport::TempFolder folder;
  engine::HeadlessBackend backend;
  engine::World world;

 private:
  std::vector<std::unique_ptr<engine::AudioClip>> _clips;
  std::vector<std::unique_ptr<Vantor::Common::Audio::AudioData>> _sounds;
};

}  // namespace audiotest

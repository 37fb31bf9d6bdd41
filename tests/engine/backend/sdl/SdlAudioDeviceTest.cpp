/*
 * Tries the SDL audio device with a driver that does not exist, with SDL's dummy driver and with
 * the game's own Ogg files. AudioDriver sets the environment variable SDL picks its driver from,
 * so it has to be created before a device is opened. Where the dummy driver cannot be opened, the
 * tests needing it are skipped. The log's warning count is the main measure, since nobody can
 * listen to the result.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "engine/audio/AudioFixtures.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/TempFolder.h"

namespace {

// Chooses SDL's audio driver for one test.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // Copied into a string at once, because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // Empty stands for "was not set", so the variable is removed again rather than left behind
    // empty.
    if (_old.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
    }
  }

 private:
  std::string _old;
};

TEST(SdlAudioDeviceTest, WithoutADeviceTheGameRunsSilentWithOneWarning) {
  AudioDriver driver("no-such-audio-driver");
  testsupport::TempFolder folder;
  audiotest::WriteWav(folder / "click.wav", 0.1);
  std::string error;
  auto clip = engine::AudioClip::Load(folder / "click.wav", error);
  engine::Log::ResetCounters();
  engine::AudioDevice::Use(engine::SdlAudioDevice::OpenOrSilent());
  EXPECT_TRUE(engine::AudioDevice::Current().Silent());
  EXPECT_EQ(engine::Log::WarningCount(), 1);
  EXPECT_NE(engine::Log::LastWarning().find("runs silent"), std::string::npos);
  {
    // Ends before the device is replaced and before the clip is destroyed, both of which the
    // source uses.
    engine::World world;
    auto* source = world.CreateObject("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(clip.get());
    for (int i = 0; i < 3; ++i) {
      source->Play();
      // The clip lasts 0.1 s, or 6 steps, so each sound is over before the next Play even though
      // no device plays it.
      for (int f = 0; f < 10; ++f) world.Step();
    }
    EXPECT_FALSE(source->IsPlaying());
  }
  // Still the one warning from opening: the plays on the silent device add none.
  EXPECT_EQ(engine::Log::WarningCount(), 1);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  engine::AudioDevice::Use(nullptr);
}

TEST(SdlAudioDeviceTest, TheMixerPlaysStopsAndPausesVoices) {
  AudioDriver driver("dummy");
  std::string error;
  auto device = engine::SdlAudioDevice::Open(error);
  if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here: " << error;
  testsupport::TempFolder folder;
  audiotest::WriteWav(folder / "click.wav", 0.1);
  auto clip = engine::AudioClip::Load(folder / "click.wav", error);
  ASSERT_TRUE(clip) << error;
  engine::Log::ResetCounters();
  std::vector<int> voices;
  // Looping voices do not end by themselves, so all 40 are held at once and the device has to make
  // room for them.
  for (int i = 0; i < 40; ++i) voices.push_back(device->Play(*clip, 0.5f, true));  // more than the first channels
  // A set drops duplicates, so equal sizes mean that no two voices share a number.
  EXPECT_EQ(std::set<int>(voices.begin(), voices.end()).size(), voices.size());
  device->SetVolume(voices[0], 1.0f);
  device->SetPaused(voices[1], true);
  device->SetPaused(voices[1], false);
  for (int voice : voices) device->Stop(voice);
  device->Stop(voices[0]);  // already stopped: nothing
  device->PlayMusic(*clip, 0.5f, true);
  device->SetMusicVolume(0.2f);
  device->StopMusic();
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

// The game's own Ogg Vorbis sounds open in the mixer, as effects and as streamed music.
TEST(SdlAudioDeviceTest, TheGamesOggSoundsPlay) {
  AudioDriver driver("dummy");
  std::string error;
  auto device = engine::SdlAudioDevice::Open(error);
  if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here: " << error;
  engine::Log::ResetCounters();
  int sounds = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(KESTRA_SOURCE_DIR) / "content" / "sounds")) {
    if (entry.path().extension() != ".ogg") continue;
    auto clip = engine::AudioClip::Load(entry.path(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_GT(clip->Length(), 0.0) << entry.path();
    // Stopped at once, as is the music below, because the clip is destroyed at the end of this
    // round and must not be in use by then.
    device->Stop(device->Play(*clip, 0.5f, false));
    device->PlayMusic(*clip, 0.5f, true);
    device->StopMusic();
    ++sounds;
  }
  // Without a minimum, a folder holding no Ogg files would pass with nothing tested.
  EXPECT_GE(sounds, 10);
  EXPECT_EQ(engine::Log::WarningCount(), 0) << engine::Log::LastWarning();
}

}  // namespace

/*
 * Checks playing state, position and volume of sound sources and of the single music track, and
 * the lengths and errors of loaded clips. Time is moved by stepping the world, a sixtieth of a
 * second each, and a sound ends once its clip's length has been stepped through. The listener's
 * pause and volume, the music and the audio device are shared by the whole process rather than
 * held by a world. The clips are small files made on the spot by the audio fixtures.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioFixtures.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Music.h"
#include "engine/content/ContentDatabase.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// The clips are declared before world and so are destroyed after it, which matters because the
// source holds a plain pointer to its clip.
struct Audio {
  Audio() {
    audiotest::WriteWav(folder / "click.wav", 0.5);
    // 0.25 s at 11025 samples a second rounds to 2756 frames, a touch under a quarter second, so
    // it is over by the 15th step.
    audiotest::WriteWav(folder / "tune.wav", 0.25, 11025, 2);
    std::string error;
    click = AudioClip::Load(folder / "click.wav", error);
    tune = AudioClip::Load(folder / "tune.wav", error);
    source = world.CreateObject("speaker")->AddComponent<AudioSource>();
    source->SetClip(click.get());
  }
  ~Audio() { world.Shutdown(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  testsupport::TempFolder folder;
  std::unique_ptr<AudioClip> click;
  std::unique_ptr<AudioClip> tune;
  engine::World world;
  AudioSource* source = nullptr;
};

TEST(AudioSourceTest, ASourceStopsPlayingWhenItsClipsLengthHasPassed) {
  Audio a;
  ASSERT_TRUE(a.click);
  EXPECT_DOUBLE_EQ(a.click->Length(), 0.5);
  a.source->Play();
  EXPECT_TRUE(a.source->IsPlaying());
  // 29 steps are 0.483 s of the 0.5 s clip; the 30th reaches the end.
  a.Steps(29);
  EXPECT_TRUE(a.source->IsPlaying());
  EXPECT_NEAR(a.source->Time(), 29.0 / 60.0, 1e-6);
  a.Steps(1);
  EXPECT_FALSE(a.source->IsPlaying());
}

TEST(AudioSourceTest, SoundsRunOnRealTimeAndTheListenersPause) {
  Audio a;
  auto* menu = a.world.CreateObject("menu")->AddComponent<AudioSource>();
  menu->SetClip(a.click.get());
  menu->SetIgnoreListenerPause(true);
  engine::Time::SetTimeScale(0.0f);  // a paused game does not hold its sounds
  a.source->Play();
  menu->Play();
  a.Steps(15);
  engine::AudioListener::SetPause(true);
  // The menu's sound ignores the pause and needs 15 of these steps to finish, while the speaker's
  // is held at 0.25 s.
  a.Steps(30);
  EXPECT_FALSE(menu->IsPlaying());
  EXPECT_TRUE(a.source->IsPlaying());
  EXPECT_NEAR(a.source->Time(), 0.25, 1e-6);
  engine::AudioListener::SetPause(false);
  // Resumes from 0.25 s: 14 steps lead to 0.483 s and one more to the end.
  a.Steps(14);
  EXPECT_TRUE(a.source->IsPlaying());
  a.Steps(1);
  EXPECT_FALSE(a.source->IsPlaying());
}

TEST(AudioSourceTest, LoopStopDisableAndPlayOnEnable) {
  Audio a;
  a.source->SetLoop(true);
  a.source->Play();
  // 75 steps are 1.25 s, two full rounds of 0.5 s and 0.25 s into the third. Time gives the
  // position within the round, not the total.
  a.Steps(75);
  EXPECT_TRUE(a.source->IsPlaying());
  EXPECT_NEAR(a.source->Time(), 0.25, 1e-6);
  a.source->Stop();
  EXPECT_FALSE(a.source->IsPlaying());

  a.source->Play();
  // Disabling stops the sound, and Play on a disabled source starts nothing and warns instead.
  a.source->SetEnabled(false);
  EXPECT_FALSE(a.source->IsPlaying());
  engine::Log::ResetCounters();
  a.source->Play();
  EXPECT_EQ(engine::Log::WarningCount(), 1);
  EXPECT_FALSE(a.source->IsPlaying());
  a.source->SetPlayOnEnable(true);
  a.source->SetEnabled(true);
  EXPECT_TRUE(a.source->IsPlaying());

  a.source->SetClip(nullptr);
  a.source->Play();  // nothing to play
  EXPECT_FALSE(a.source->IsPlaying());
}

// Writes down the volume each voice is heard at.
class RecordingAudioDevice : public engine::AudioDevice {
 public:
  // The map belongs to the test and has to outlive the device. It is written on Play and SetVolume
  // and erased on Stop, so its size is the number of voices sounding.
  explicit RecordingAudioDevice(std::map<int, float>* heard) : _heard(heard) {}
  bool Silent() const override { return true; }
  // Voices are numbered from 1 and a number is not used again, so a stopped voice cannot be
  // mistaken for a later one.
  int Play(const AudioClip&, float volume, bool) override {
    (*_heard)[++_lastVoice] = volume;
    return _lastVoice;
  }
  void Stop(int voice) override { _heard->erase(voice); }
  void SetVolume(int voice, float volume) override { (*_heard)[voice] = volume; }
  void SetPaused(int, bool) override {}
  void PlayMusic(const AudioClip&, float, bool) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}

 private:
  std::map<int, float>* _heard;
  int _lastVoice = 0;
};

TEST(AudioSourceTest, AMutedSourcePlaysOnSilentAndKeepsItsVolume) {
  std::map<int, float> heard;
  engine::AudioDevice::Use(std::make_unique<RecordingAudioDevice>(&heard));
  {
    // The inner block ends the world, and with it the source, while the recording device and its
    // map still exist.
    Audio a;
    a.source->SetVolume(0.6f);
    a.source->SetMute(true);
    a.source->Play();
    // A muted source still takes a voice, at volume 0, so unmuting can make it heard midway
    // without starting it again.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.begin()->second, 0.0f);
    // A change of the listener's volume reaches voices already playing, but must not lift a muted
    // one above 0.
    engine::AudioListener::SetVolume(0.5f);
    EXPECT_EQ(heard.begin()->second, 0.0f);
    a.source->SetMute(false);
    // Source and listener volume are multiplied: 0.6 * 0.5 = 0.3. The source's own value stays
    // 0.6.
    EXPECT_FLOAT_EQ(heard.begin()->second, 0.3f);
    EXPECT_FLOAT_EQ(a.source->Volume(), 0.6f);
    a.source->SetMute(true);
    EXPECT_TRUE(a.source->IsPlaying());
    EXPECT_EQ(heard.begin()->second, 0.0f);
    // The listener's volume outlives this world, so it is put back for the tests that follow.
    engine::AudioListener::SetVolume(1.0f);
  }
  // Takes the recording device out of use before the map it points to goes out of scope.
  engine::AudioDevice::Use(nullptr);
}

TEST(AudioSourceTest, MusicPlaysOneTrackAndStopsOnTimeWhenItDoesNotLoop) {
  Audio a;
  engine::Music::Play(*a.tune, false);
  EXPECT_EQ(engine::Music::Clip(), a.tune.get());
  engine::AudioListener::SetPause(true);  // music goes on through the pause
  a.Steps(14);
  EXPECT_TRUE(engine::Music::IsPlaying());
  a.Steps(1);
  EXPECT_FALSE(engine::Music::IsPlaying());
  EXPECT_EQ(engine::Music::Clip(), nullptr);
  engine::Music::Play(*a.click);
  // Without the second argument music loops: 120 steps are 2 s, four times the clip's length.
  a.Steps(120);
  EXPECT_TRUE(engine::Music::IsPlaying());
  engine::Music::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(engine::Music::Volume(), 0.5f);
  engine::Music::Stop();
  EXPECT_FALSE(engine::Music::IsPlaying());
}

TEST(AudioClipTest, LengthsComeFromTheFilesHeader) {
  testsupport::TempFolder folder;
  audiotest::WriteWav(folder / "stereo.wav", 1.2, 22050, 2);
  // The last page counts 44100 * 3 / 2 = 66150 samples, which at 44100 a second makes 1.5 s.
  audiotest::WriteOggVorbisHeader(folder / "theme.ogg", 44100, 44100 * 3 / 2);
  std::string error;
  auto wav = AudioClip::Load(folder / "stereo.wav", error);
  ASSERT_TRUE(wav) << error;
  EXPECT_DOUBLE_EQ(wav->Length(), 1.2);
  EXPECT_EQ(wav->Channels(), 2);
  EXPECT_EQ(wav->SampleRate(), 22050);
  auto ogg = AudioClip::Load(folder / "theme.ogg", error);
  ASSERT_TRUE(ogg) << error;
  EXPECT_DOUBLE_EQ(ogg->Length(), 1.5);
}

TEST(AudioClipTest, ContentClipsAreCheckedWhenLoaded) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "assets");
  std::ofstream(folder / "project.json") << R"({"scenes": [], "sortingLayers": ["Default"], "tags": []})";
  audiotest::WriteWav(folder / "sounds" / "click.wav", 0.2);
  std::ofstream(folder / "sounds" / "notes.txt") << "not a sound";
  const char cut[] = "RIFF\x10\0\0\0WAVEfmt ";  // the header stops before the format
  // The length is passed because the header contains NUL bytes; the minus one leaves out the
  // literal's own terminator.
  std::ofstream(folder / "sounds" / "cut.wav", std::ios::binary).write(cut, sizeof cut - 1);
  std::ofstream(folder / "assets" / "sounds.json") << R"({"assets": [
    {"id": "sounds/Click", "type": "AudioClip", "file": "sounds/click.wav"},
    {"id": "sounds/Gone", "type": "AudioClip", "file": "sounds/gone.wav"},
    {"id": "sounds/Notes", "type": "AudioClip", "file": "sounds/notes.txt"},
    {"id": "sounds/Cut", "type": "AudioClip", "file": "sounds/cut.wav"}]})";
  engine::ContentDatabase database;
  // One bad clip makes Load return false, yet the good one can still be found afterwards.
  EXPECT_FALSE(database.Load(folder.Path()));
  const auto* click = database.Find<AudioClip>("sounds/Click");
  ASSERT_NE(click, nullptr);
  EXPECT_NEAR(click->Length(), 0.2, 1e-9);
  const std::string errors = database.Errors().Text();
  // An exact count, so the good clip may not add an error and each bad one reports just once.
  EXPECT_EQ(database.Errors().Count(), 3u) << errors;
  for (const char* expected : {"assets/sounds.json#/assets/1/file: cannot open the sound file",
                               "assets/sounds.json#/assets/2/file: not a WAV or Ogg sound file",
                               "assets/sounds.json#/assets/3/file: the WAV file has no data chunk"}) {
    EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\nnot in\n" << errors;
  }
}

}  // namespace

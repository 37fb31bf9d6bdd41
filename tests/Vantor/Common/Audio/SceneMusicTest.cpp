#include "Vantor/Common/Audio/SceneMusic.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Audio/GameSounds.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Common::Audio::AudioManager;

leveltest::LevelContent Content(const std::string& music) {
  leveltest::LevelContent content;
  content.assets = "[" + audiotest::GameSoundRecords() + "]";
  content.objects = R"([{"name": "Music", "components": [{"type": "SceneMusic", "musicClip": ")" + music +
                    R"(", "musicVolume": 0.8, "musicSwitchType": "Fade"}]}])";
  return content;
}

// The scene's music starts before its first frame; loading the scene again (a scene asking for the
// track already playing) leaves it playing on from where it was.
TEST(SceneMusicTest, TheScenesTrackStartsAndPlaysOnThroughASceneLoad) {
  Vantor::Common::Profiles::ProfileManager::SetProfilesPath({});
  leveltest::LevelTestWorld level(Content("clips/Menu"));
  const auto* menu = level.Asset<engine::AudioClip>("clips/Menu");
  EXPECT_NEAR(menu->Length(), 20.48, 0.01);  // the length comes from the Ogg file
  level.Frames(1);
  AudioManager* audio = AudioManager::ExistingInstance();
  ASSERT_NE(audio, nullptr);
  engine::AudioSource* music = audio->MusicAudioSource();
  EXPECT_EQ(music->Clip(), menu);
  EXPECT_TRUE(music->IsPlaying());
  level.Frames(120);
  // Faded in to the track's volume times a new player's music volume.
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f * AudioManager::DefaultVolume);
  const double played = music->Time();
  EXPECT_GT(played, 1.9);

  ASSERT_TRUE(level.world.LoadSceneNow("Test"));
  level.Frames(1);
  EXPECT_EQ(AudioManager::ExistingInstance(), audio);
  EXPECT_EQ(audio->MusicAudioSource(), music);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_GT(music->Time(), played);
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f * AudioManager::DefaultVolume);
}

}  // namespace

/*
 * These tests run a small scene holding one music component and check when its clip reaches the
 * shared music source. The scene is built from JSON, the level is stepped frame by frame, and the
 * result is read back through the AudioManager singleton rather than from the component. One test
 * covers the timed start, the other a comic that appears before that time is up.
 */
#include "Game/Main/CustomSceneMusic.h"

#include <gtest/gtest.h>

#include "Game/Map/IComics.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Audio/GameSounds.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Vantor::Common::Audio::AudioManager;

// What a comic's animated scene carries.
class ComicOnScreen : public engine::Behaviour, public Map::IComics {};

leveltest::LevelContent CustomSceneMusicContent() {
  leveltest::LevelContent content;
  content.assets = "[" + audiotest::GameSoundRecords() + "]";
  content.objects = R"([{"name": "Music", "components": [{"type": "CustomSceneMusic", "musicClip": "clips/Map",
                          "musicVolume": 0.6}]}])";
  return content;
}

// Gives null when there is no manager, no source or a source that is not playing, so a null result
// means that no music is heard, whatever the cause.
const engine::AudioClip* Playing() {
  AudioManager* audio = AudioManager::ExistingInstance();
  engine::AudioSource* music = audio ? audio->MusicAudioSource() : nullptr;
  return music && music->IsPlaying() ? music->Clip() : nullptr;
}

TEST(CustomSceneMusicTest, TheMusicStartsOneSecondOfRealTimeAfterTheFirstFrame) {
  Vantor::Common::Profiles::ProfileManager::SetProfilesPath({});
  leveltest::LevelTestWorld level(CustomSceneMusicContent());
  engine::Time::SetTimeScale(0.0f);  // real time runs on
  level.Frames(59);
  EXPECT_EQ(Playing(), nullptr);
  // Frames 59 and 61 bracket the start at one second, leaving a frame of slack on either side for
  // rounding.
  level.Frames(2);
  EXPECT_EQ(Playing(), level.Asset<engine::AudioClip>("clips/Map"));
  EXPECT_FLOAT_EQ(AudioManager::ExistingInstance()->MusicAudioSource()->Volume(), 0.6f * AudioManager::DefaultVolume);
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST(CustomSceneMusicTest, AComicOnScreenKeepsTheMusicBack) {
  Vantor::Common::Profiles::ProfileManager::SetProfilesPath({});
  leveltest::LevelTestWorld level(CustomSceneMusicContent());
  level.Frames(30);
  level.world.CreateObject("Comic")->AddComponent<ComicOnScreen>();
  // Together with the first 30 this makes 120 frames, about twice the wait after which the music
  // would otherwise have started.
  level.Frames(90);
  EXPECT_EQ(Playing(), nullptr);
}

}  // namespace

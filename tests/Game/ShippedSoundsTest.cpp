// The shipped scenes as the player hears them: each scene's theme at the player's music volume,
// the themes handed over on a scene switch, the effects stopped by it, and the level's
// missing-resources sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Level/NoResourceEvent.h"
#include "Game/Main/ButtonClickSound.h"
#include "Game/Main/MenuWorld.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/PointerEventData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/TempFolder.h"

namespace {

using menutest::MenuWorld;
using Vantor::Common::Audio::AudioData;
using Vantor::Common::Audio::AudioManager;
using Vantor::Common::SceneManagement::SceneSwitcher;

AudioManager& TheAudioManager() { return *AudioManager::ExistingInstance(); }

// Frames until the scene switch under way is over.
void FinishSwitch(MenuWorld& game) {
  for (int frame = 0; frame < 600 && (SceneSwitcher::IsSwitching() || game.world.SceneSwitchPending()); ++frame) {
    game.Frames(1);
  }
}

struct SceneTheme {
  const char* scene;
  const char* clip;
  float trackVolume;
};

class ShippedSceneMusicTest : public ::testing::TestWithParam<SceneTheme> {};

// Three seconds in (the map's theme waits a second, and every theme fades in from silence), the
// scene's theme plays at its own volume times the player's music volume.
TEST_P(ShippedSceneMusicTest, TheSceneStartsItsTheme) {
  const SceneTheme& theme = GetParam();
  MenuWorld game;
  game.Prepare({"Ann"});
  MenuWorld::Player()->SetMusicVolume(0.6f);
  ASSERT_TRUE(game.Build(180, theme.scene));
  ASSERT_NE(AudioManager::ExistingInstance(), nullptr);
  engine::AudioSource* music = TheAudioManager().MusicAudioSource();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->Clip(), game.database.Find<engine::AudioClip>(theme.clip));
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(music->Loop());
  EXPECT_FLOAT_EQ(music->Volume(), theme.trackVolume * 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedSceneMusicTest,
                         ::testing::Values(SceneTheme{"Splash", "clips/Music/Menu", 1.0f},
                                           SceneTheme{"Main", "clips/Music/Menu", 1.0f},
                                           SceneTheme{"Map", "clips/Music/Map", 1.0f},
                                           SceneTheme{"Level 1", "clips/Music/Level", 0.8f}),
                         [](const auto& info) {
                           std::string name = info.param.scene;
                           std::erase(name, ' ');
                           return name;
                         });

// Every other scene of the game is a level, and each plays the level theme (it comes with the level
// UI). A second is enough: a level's theme fades in from silence in half a second.
TEST(ShippedSoundsTest, EveryLevelPlaysTheLevelTheme) {
  std::vector<std::string> levels;
  {
    MenuWorld game;
    for (const std::string& scene : game.database.GetProject().SceneNames()) {
      if (scene != "Splash" && scene != "Main" && scene != "Map") levels.push_back(scene);
    }
  }
  EXPECT_GE(levels.size(), 3u);
  for (const std::string& level : levels) {
    MenuWorld game;
    game.Prepare({"Ann"});
    ASSERT_TRUE(game.Build(60, level)) << level;
    engine::AudioSource* music = TheAudioManager().MusicAudioSource();
    EXPECT_EQ(music->Clip(), game.database.Find<engine::AudioClip>("clips/Music/Level")) << level;
    EXPECT_TRUE(music->IsPlaying()) << level;
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f * 0.5f) << level;
  }
}

// From the menu to the map and into a level: each switch stops the click still sounding, and the
// next scene's theme takes over from the one before.
TEST(ShippedSoundsTest, ASwitchStopsTheEffectsAndHandsTheMusicOn) {
  MenuWorld game;
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build(120, "Main"));
  engine::PointerEventData click;
  game.Object("Play")->GetComponent<Main::ButtonClickSound>()->OnPointerClick(click);
  ASSERT_EQ(TheAudioManager().AudioSources().size(), 1u);
  engine::AudioSource* channel = TheAudioManager().AudioSources()[0].Get();
  EXPECT_EQ(channel->Clip(), game.database.Find<AudioData>("sounds/Click")->Sound());
  ASSERT_TRUE(channel->IsPlaying());

  SceneSwitcher::Instance()->SwitchScene("Map");
  EXPECT_FALSE(channel->IsPlaying());
  FinishSwitch(game);
  ASSERT_EQ(game.world.ActiveScene().Name(), "Map");
  // The menu theme plays on until the map's comes in.
  EXPECT_EQ(TheAudioManager().MusicAudioSource()->Clip(), game.database.Find<engine::AudioClip>("clips/Music/Menu"));
  game.Frames(180);
  EXPECT_EQ(TheAudioManager().MusicAudioSource()->Clip(), game.database.Find<engine::AudioClip>("clips/Music/Map"));

  SceneSwitcher::Instance()->SwitchScene("Level 1");
  FinishSwitch(game);
  ASSERT_EQ(game.world.ActiveScene().Name(), "Level 1");
  game.Frames(120);
  EXPECT_EQ(TheAudioManager().MusicAudioSource()->Clip(), game.database.Find<engine::AudioClip>("clips/Music/Level"));
  EXPECT_FLOAT_EQ(TheAudioManager().MusicAudioSource()->Volume(), 0.8f * 0.5f);
}

// A level's missing-resources sound plays once for a burst of refusals, on the manager's channel at
// the player's sound volume.
TEST(ShippedSoundsTest, ALevelSoundsMissingResources) {
  MenuWorld game;
  game.Prepare({"Ann"});
  MenuWorld::Player()->SetSoundVolume(0.4f);
  ASSERT_TRUE(game.Build(30, "Level 1"));
  auto* bus = Vantor::Common::Events::EventManager::Instance();
  auto* wood = game.database.Find<Vantor::Game::Resources::Resource>("resources/Wood");
  bus->DispatchEvent(Level::NoResourceEvent(Level::NoResourceEventType::NO_RESOURCE, wood));
  game.Frames(3);
  bus->DispatchEvent(Level::NoResourceEvent(Level::NoResourceEventType::NO_RESOURCE, wood));
  const auto* sound = game.database.Find<AudioData>("sounds/NoResources");
  int playing = 0;
  for (const auto& channel : TheAudioManager().AudioSources()) {
    if (channel && channel->IsPlaying() && channel->Clip() == sound->Sound()) {
      ++playing;
      EXPECT_FLOAT_EQ(channel->Volume(), sound->Volume() * 0.4f);
    }
  }
  EXPECT_EQ(playing, 1);
}

// The manager takes both volumes from the player's file when it starts in a later run.
TEST(ShippedSoundsTest, TheVolumesOfAPlayersFileApplyFromTheStart) {
  testsupport::TempFolder profiles;
  {
    MenuWorld earlier(profiles.Path());
    earlier.Prepare({"Ann"});
    MenuWorld::Player()->SetSoundVolume(0.3f);
    MenuWorld::Player()->SetMusicVolume(0.7f);
    ::Level::SaveActivePlayer();
  }
  MenuWorld game(profiles.Path());
  Profile::KestraPlayerProfile::Initialize();
  AudioManager* audio = AudioManager::Instance();
  EXPECT_FLOAT_EQ(audio->ProfileSoundVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio->ProfileMusicVolume(), 0.7f);
  ASSERT_TRUE(game.Build(120, "Main"));
  EXPECT_FLOAT_EQ(TheAudioManager().MusicAudioSource()->Volume(), 0.7f);
}

}  // namespace

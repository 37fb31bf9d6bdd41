/*
 * Clicks a button that also carries the click sound component, and checks that the sound plays
 * without taking the click from the button. The fixture places one button in a test scene and
 * counts the clicks that reach it; scripted input makes the clicks. Each test decides whether the
 * component gets its sound.
 */
#include "Game/Main/ButtonClickSound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiScene.h"

namespace {

using Vantor::Common::Audio::AudioData;
using Vantor::Common::Audio::AudioManager;

class ButtonClickSoundTest : public ::testing::Test {
 protected:
  // The button is 200 x 100 and centred, so a click at (960, 540) hits it and one at (100, 100)
  // misses. The component is left without audio data, which the second test relies on.
  ButtonClickSoundTest() {
    Vantor::Common::Profiles::ProfileManager::SetProfilesPath({});
    std::string error;
    clip = engine::AudioClip::Load(std::string(KESTRA_SOURCE_DIR) + "/content/sounds/Click.ogg", error);
    EXPECT_TRUE(clip) << error;
    click.SetSound(clip.get());
    click.SetVolume(0.8f);
    engine::SceneObject* object = scene.Element("OK", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100});
    object->AddComponent<engine::ui::Image>();
    object->AddComponent<engine::ui::Button>()->OnClick().AddListener([this] { ++clicks; });
    sound = object->AddComponent<Main::ButtonClickSound>();
  }

  // The audio data holds a plain pointer to the clip, so the clip is declared first and outlives
  // both the data and the scene.
  std::unique_ptr<engine::AudioClip> clip;
  AudioData click;
  uitest::UiScene scene;
  Main::ButtonClickSound* sound = nullptr;
  int clicks = 0;
};

TEST_F(ButtonClickSoundTest, AClickPlaysTheSoundAndStillReachesTheButton) {
  sound->SetAudioData(&click);
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  EXPECT_EQ(clicks, 1);
  AudioManager* audio = AudioManager::ExistingInstance();
  ASSERT_NE(audio, nullptr);
  ASSERT_EQ(audio->AudioSources().size(), 1u);
  engine::AudioSource* channel = audio->AudioSources()[0].Get();
  EXPECT_TRUE(channel->IsPlaying());
  EXPECT_EQ(channel->Clip(), clip.get());
  EXPECT_FLOAT_EQ(channel->Volume(), 0.8f * AudioManager::DefaultVolume);
  // A click beside the button plays nothing.
  scene.Run(R"([{"frame": 1, "click": [100, 100]}])", 30);
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  EXPECT_EQ(clicks, 2);
  // Still one source after the second click: the channel of the first click is used again and no
  // new one is added.
  EXPECT_EQ(audio->AudioSources().size(), 1u);
  EXPECT_TRUE(channel->IsPlaying());
}

TEST_F(ButtonClickSoundTest, WithoutASoundItSaysSoAndPlaysNothing) {
  // The counters are global, so warnings logged earlier have to be cleared before exactly one is
  // expected.
  engine::Log::ResetCounters();
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine::Log::WarningCount(), 1);
  EXPECT_NE(engine::Log::LastWarning().find("audioData is null"), std::string::npos);
  EXPECT_NE(engine::Log::LastWarning().find("OK"), std::string::npos);
  AudioManager* audio = AudioManager::ExistingInstance();
  // Both outcomes mean silence: the audio manager may never have been created, or it exists
  // without a source.
  EXPECT_TRUE(audio == nullptr || audio->AudioSources().empty());
}

}  // namespace

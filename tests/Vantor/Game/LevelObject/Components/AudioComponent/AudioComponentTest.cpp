/*
 * Checks that a sound's life follows the state of the level object its audio component sits on,
 * and that sounds can also be started and stopped by hand. The fixture builds one object with two
 * states; a test gives the component its sounds, switches the state, runs a frame and then looks
 * at the channel the sound plays on. Channel pointers are fetched while the sound is still
 * recorded, because the component forgets the sound when it ends it.
 */
#include "Vantor/Game/LevelObject/Components/AudioComponent/AudioComponent.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/LevelObjectState.h"
#include "Vantor/Common/Audio/AudioWorld.h"

namespace {

using Vantor::Common::Audio::AudioData;
using Vantor::Game::LevelObject::LevelObjectStatesList;
using Vantor::Game::LevelObject::Components::AudioComponent::AudioComponent;
using Vantor::Game::LevelObject::Components::AudioComponent::AudioComponentState;

// A harp that plays in state "Play" and is silent in "Quiet".
class AudioComponentTest : public ::testing::Test {
 protected:
  AudioComponentTest() {
    run.Player(1.0f, 1.0f);
    Vantor::Common::Audio::AudioManager::Instance();
    engine::SceneObject* harp = run.world.CreateObject("Harp");
    levelObject = harp->AddComponent<Vantor::Game::LevelObject::LevelObject>();
    std::vector<Vantor::Game::LevelObject::LevelObjectState> states;
    states.emplace_back("Play");
    states.emplace_back("Quiet");
    levelObject->SetStates(std::move(states));
    audio = harp->AddComponent<AudioComponent>();
  }
  // The frame after the switch lets end-of-frame work finish before a test looks at the channel.
  void Enter(const std::string& state) {
    levelObject->SetCurrentStateName(state);
    run.Frames(1);
  }

  audiotest::AudioWorld run;
  Vantor::Game::LevelObject::LevelObject* levelObject = nullptr;
  AudioComponent* audio = nullptr;
};

TEST_F(AudioComponentTest, LeavingTheStateStopsLoopsAndInterruptableSoundsAndLetsOtherOneShotsFinish) {
  const struct {
    const char* name;
    bool loop;
    bool interruptable;
    bool playsOnAfterLeaving;
  } cases[] = {{"loop", true, false, false}, {"interruptable one-shot", false, true, false}, {"one-shot", false, false, true}};
  // The rows share one fixture, so from the second row on the object starts in "Quiet" and
  // entering "Play" is a real state change.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AudioData* data = const_cast<AudioData*>(run.Sound(run.Clip(c.name, 1.0), 1.0f, c.loop));
    data->SetInterruptable(c.interruptable);
    audio->SetComponentStates({AudioComponentState(LevelObjectStatesList({"Play"}), {data})});
    Enter("Play");
    engine::AudioSource* channel = audio->ChannelOf(data);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(&channel->GetSceneObject(), &audio->GetSceneObject());  // on the object's own channels
    Enter("Quiet");
    EXPECT_FALSE(audio->IsRecorded(data));
    // Leaving drops the record in all three rows, but the plain one-shot's channel plays on to the
    // clip's end.
    EXPECT_EQ(channel->IsPlaying(), c.playsOnAfterLeaving);
    run.Frames(60);  // past the clip's second
    EXPECT_FALSE(channel->IsPlaying());
  }
}

TEST_F(AudioComponentTest, PlayingByHandRecordsASoundOnceAndStoppingItForgetsIt) {
  AudioData* data = const_cast<AudioData*>(run.Sound(run.Clip("bell", 5.0), 1.0f));
  audio->PlaySound(data);
  audio->PlaySound(data);  // recorded already: not played twice
  ASSERT_NE(audio->ChannelOf(data), nullptr);
  EXPECT_EQ(audio->AudioSources().size(), 1u);
  engine::AudioSource* channel = audio->ChannelOf(data);
  audio->StopSound(data);
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_FALSE(audio->IsRecorded(data));
}

}  // namespace

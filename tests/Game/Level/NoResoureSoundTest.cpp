/*
 * Checks that a shortage event plays the shortage sound, and that repeats within a fifth of a
 * second stay silent. Events go through the shared `EventManager`, so the component hears them
 * without being called directly, and the tests read its play count and audio source. The wait runs
 * on frame time, so stepping the world is what lets the next sound through.
 */
#include "Game/Level/NoResoureSound.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Audio/GameSounds.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/level/LevelTestWorld.h"

namespace {

using Level::NoResourceEvent;
using Level::NoResourceEventType;
using Level::NoResoureSound;
using Vantor::Common::Events::EventManager;

class NoResoureSoundTest : public ::testing::Test {
 protected:
  NoResoureSoundTest() : level(Content()) {
    sound = level.Object("Sounds")->GetComponent<NoResoureSound>();
  }
  // Static because it supplies the argument for constructing `level`, before the fixture's members
  // exist. The profiles path is therefore set before the world is built.
  static leveltest::LevelContent Content() {
    Vantor::Common::Profiles::ProfileManager::SetProfilesPath({});
    leveltest::LevelContent content;
    content.assets = "[" + audiotest::GameSoundRecords() + "]";
    content.objects = R"([{"name": "Sounds", "components": [{"type": "NoResoureSound", "noResourceSound": "sounds/NoResources"}]}])";
    return content;
  }
  // The resource is null: these tests need only the event's type.
  static void Short(NoResourceEventType type = NoResourceEventType::NO_RESOURCE) {
    EventManager::Instance()->DispatchEvent(NoResourceEvent(type, nullptr));
  }

  leveltest::LevelTestWorld level;
  NoResoureSound* sound = nullptr;
};

// Frames are a sixtieth of a second: six of them are a tenth.
TEST_F(NoResoureSoundTest, TheSoundPlaysAtMostOnceInAFifthOfASecond) {
  ASSERT_NE(sound, nullptr);
  Short();
  Short();  // several resources short at once
  EXPECT_EQ(sound->PlayCount(), 1);
  ASSERT_NE(sound->NoResourceAudioSource(), nullptr);
  EXPECT_TRUE(sound->NoResourceAudioSource()->IsPlaying());
  EXPECT_EQ(sound->NoResourceAudioSource()->Clip(), level.Asset<engine::AudioClip>("clips/NoResources"));
  // 6 frames are 0.1 s, still inside the wait. The 7 further ones make 13, about 0.217 s, just
  // past the 0.2 s limit.
  level.Frames(6);
  Short();
  EXPECT_EQ(sound->PlayCount(), 1);
  level.Frames(7);
  Short();
  EXPECT_EQ(sound->PlayCount(), 2);
}

TEST_F(NoResoureSoundTest, TheEndOfABlinkIsNoShortage) {
  Short(NoResourceEventType::STOP_BLINK);
  EXPECT_EQ(sound->PlayCount(), 0);
}

// No frame passes here, so the second sound can't come from the wait running out: deactivating has
// cleared it. The middle event goes unheard, which leaves a count of 2.
TEST_F(NoResoureSoundTest, DeactivatedDuringTheWaitItSoundsAgainOnceBack) {
  Short();
  sound->GetSceneObject().SetActive(false);
  Short();
  sound->GetSceneObject().SetActive(true);
  Short();
  EXPECT_EQ(sound->PlayCount(), 2);
}

TEST_F(NoResoureSoundTest, DestroyedItStopsItsSoundAndListensNoMore) {
  Short();
  // Fetched beforehand, because the component must not be used once it is destroyed, while its
  // audio source can still be asked.
  engine::AudioSource* channel = sound->NoResourceAudioSource();
  ASSERT_NE(channel, nullptr);
  level.world.Destroy(&sound->GetSceneObject());
  level.Frames(1);
  EXPECT_FALSE(channel->IsPlaying());
  Short();  // nobody to hear it
  // Still the single source of the first sound: the last event has not made the manager add
  // another.
  EXPECT_EQ(Vantor::Common::Audio::AudioManager::ExistingInstance()->AudioSources().size(), 1u);
}

}  // namespace

#include "Game/Main/SoundEnable.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/audio/AudioListener.h"

namespace {

// The options window opened over the paused level's silence sounds again, each time it opens.
TEST(SoundEnableTest, EnablingRestoresTheListenersVolume) {
  engine::World world;
  engine::SceneObject* options = world.CreateObject("Options");
  options->SetActive(false);
  options->AddComponent<Main::SoundEnable>();
  for (int opening = 0; opening < 2; ++opening) {
    engine::AudioListener::SetVolume(0.0f);
    options->SetActive(true);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    options->SetActive(false);
  }
  engine::AudioListener::SetVolume(0.0f);
  world.Step();
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);  // only enabling does it
  world.Shutdown();
  engine::AudioListener::SetVolume(1.0f);
}

}  // namespace

/*
 * Checks the audio section of the world's run report at three moments: before the test asks for an
 * audio manager, with a manager but no music, and with music and effects under way.
 */
#include "Vantor/Common/Audio/AudioReport.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Audio/AudioWorld.h"
#include "engine/RunReport.h"

namespace {

using audiotest::AudioWorld;
using Vantor::Common::Audio::AudioManager;
using Vantor::Common::Audio::MusicSwitchType;

TEST(AudioReportTest, TheRunReportTellsWhatPlaysAndAtWhichVolumes) {
  AudioWorld a;
  EXPECT_FALSE(engine::RunReport::Build(a.world).contains("audio"));
  a.Player(0.4f, 0.5f);
  AudioManager* audio = AudioManager::Instance();
  EXPECT_EQ(engine::RunReport::Build(a.world)["audio"]["music"], nullptr);
  EXPECT_EQ(engine::RunReport::Build(a.world)["audio"]["musicPlaying"], false);
  audio->PlayMusic(a.Clip("theme", 10.0), MusicSwitchType::Immediate, 0.8f);
  const auto* ping = a.Sound(a.Clip("ping", 0.1), 1.0f);
  audio->PlaySound(nullptr, ping);
  audio->PlaySound(nullptr, a.Sound(a.Clip("hum", 10.0), 1.0f));
  // Ten frames of 0.02 s make 0.2 s, so the 0.1 s ping has ended and the hum has not: two channels
  // exist, but one effect is playing.
  a.Frames(10);
  const nlohmann::json report = engine::RunReport::Build(a.world)["audio"];
  EXPECT_EQ(report["music"], "");  // a clip loaded outside the content has no id
  EXPECT_EQ(report["musicPlaying"], true);
  // The track's 0.8 times the player's 0.5 gives 0.4, while the profile's own 0.5 is reported
  // beside it.
  EXPECT_FLOAT_EQ(report["musicVolume"].get<float>(), 0.4f);
  EXPECT_FLOAT_EQ(report["soundVolume"].get<float>(), 0.4f);
  EXPECT_FLOAT_EQ(report["profileMusicVolume"].get<float>(), 0.5f);
  EXPECT_EQ(report["effectChannels"], 2);
  EXPECT_EQ(report["effectsPlaying"].size(), 1u);
}

}  // namespace

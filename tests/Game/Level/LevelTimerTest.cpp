/*
 * Follows the level timer from its star marks at start-up to the loss of the last one. A test
 * builds a world for one config and game mode, fetches the timer through Start, moves the level
 * clock and runs one more frame before it looks at the bar, the marker, the marks and the sound
 * counters. The span shown is 120 s in normal mode and the four-star time in hard mode, and both
 * the bar and the places of the marks are shares of it. The audio tests also watch which of the
 * audio manager's channels the timer uses, since a channel is shared with other sounds once it
 * falls idle.
 */
#include "Game/Level/LevelTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "engine/audio/AudioClip.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::LevelTimer;
using Vantor::Common::Audio::AudioData;
using Vantor::Common::Audio::AudioManager;

// The game's own warning and star-off sounds.
std::string Sounds() {
  // The clips are real files, so their paths are made absolute from the source folder. The text
  // ends in a comma because the level records are appended straight after it.
  const std::string sounds = std::string(KESTRA_SOURCE_DIR) + "/content/sounds/";
  return R"(
  {"id": "clips/Warning", "type": "AudioClip", "file": ")" + sounds + R"(TimerWarning.ogg"},
  {"id": "clips/StarOff", "type": "AudioClip", "file": ")" + sounds + R"(StarLost.ogg"},
  {"id": "sounds/Warning", "type": "AudioData", "sound": "clips/Warning", "volume": 0.8},
  {"id": "sounds/StarOff", "type": "AudioData", "sound": "clips/StarOff"},
  {"id": "clips/Theme", "type": "AudioClip", "file": ")" + sounds + R"(Music/Level.ogg"},
  {"id": "sounds/Hum", "type": "AudioData", "sound": "clips/Theme", "loop": true},)";
}

// Star times 40 / 80 / 120 (four stars at 30); a short hard level whose four-star time is below zero.
const char* kLevelTimerAssets = R"(
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Timed", "type": "KestraLevelConfig", "developerTime": 20, "threeStarsTime": 40,
   "twoStarsTime": 80, "oneStarTime": 120, "levelEndTrigger": "triggers/Complete"},
  {"id": "levels/Quick", "type": "KestraLevelConfig", "developerTime": 2, "threeStarsTime": 8,
   "twoStarsTime": 20, "oneStarTime": 40, "levelEndTrigger": "triggers/Complete"}
)";

// The bar is 400 units high; the marker climbs a column 300 units high.
const char* kTimer = R"(
  {"id": "timer", "name": "Timer", "components": [{"type": "LevelTimer", "progressBar": "#bar/Image",
     "timeIsUpSound": "sounds/Warning", "starOffSound": "sounds/StarOff",
     "particles": "#marker/RectTransform", "starPrefab": "#star/CachablePrefab"}], "children": [
    {"id": "bar", "name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [20, 400]}, {"type": "Image"}]},
    {"id": "column", "name": "Column", "components": [{"type": "RectTransform", "sizeDelta": [20, 300]}], "children": [
      {"id": "marker", "name": "Marker", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}]}]}]},
  {"id": "star", "name": "Star", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [30, 30]},
     {"type": "CachablePrefab", "prefabId": 7}]})";

// Neither part has brackets of its own; they are added here to make one JSON array.
leveltest::LevelContent LevelTimerContent(const std::string& config) {
  leveltest::LevelContent content;
  content.assets = "[" + Sounds() + kLevelTimerAssets + "]";
  content.objects = gameleveltest::LevelScene(config, kTimer);
  return content;
}

class LevelTimerTest : public ::testing::Test {
 protected:
  // Has to run before a test touches timer. An ASSERT that fails in here returns from this
  // function only, which is why the tests check the pointer again.
  void Start(GameLevelWorld& game) {
    ASSERT_TRUE(game.Build());
    // Found through the scene singleton: a hidden timer is not found by name.
    timer = LevelTimer::ExistingInstance();
    ASSERT_NE(timer, nullptr);
  }
  // Keeps the order of the timer's queue, in which the next mark to be lost comes first.
  static std::vector<float> Heights(const LevelTimer& timer) {
    std::vector<float> heights;
    for (engine::SceneObject* mark : timer.LevelStars()) heights.push_back(mark->GetTransform().LocalPosition().y);
    return heights;
  }
  static std::vector<bool> Shown(const LevelTimer& timer) {
    std::vector<bool> shown;
    for (engine::SceneObject* mark : timer.LevelStars()) shown.push_back(mark->ActiveSelf());
    return shown;
  }
  static float Fill(GameLevelWorld& game) { return game.ComponentOn<engine::ui::Image>("Bar")->FillAmount(); }
  // Measured from the middle of the column, so its 300 units run from -150 at the bottom to 150 at
  // the top.
  static float MarkerY(GameLevelWorld& game) {
    return game.ComponentOn<engine::ui::RectTransform>("Marker")->AnchoredPosition().y;
  }
  LevelTimer* timer = nullptr;
};

TEST_F(LevelTimerTest, NormalModePlacesThreeMarksAtTheStarTimes) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 1);
  Start(game);
  ASSERT_NE(timer, nullptr);
  // A mark stands at the share of time left when its stars are lost. Three stars end at 40 s, with
  // 80 of 120 s left; two stars end at 80 s, with 40 left.
  EXPECT_FLOAT_EQ(timer->ThreeStarsNormalized(), 80.0f / 120.0f);
  EXPECT_FLOAT_EQ(timer->TwoStarsNormalized(), 40.0f / 120.0f);
  const std::vector<float> heights = Heights(*timer);
  ASSERT_EQ(heights.size(), 3u);
  // On the bar of 400 units the marks lie at about 266.7 and 133.3, so the shrinking fill reaches
  // each one at its deadline.
  EXPECT_NEAR(heights[0], 400.0f * 80.0f / 120.0f, 1e-3f);
  EXPECT_NEAR(heights[1], 400.0f * 40.0f / 120.0f, 1e-3f);
  EXPECT_EQ(heights[2], 0.0f);
  // The one-star mark is queued but never shown.
  EXPECT_EQ(Shown(*timer), (std::vector<bool>{true, true, false}));
  for (engine::SceneObject* mark : timer->LevelStars()) {
    EXPECT_EQ(mark->GetTransform().Parent(), &game.world.Find("Bar")->GetTransform());
    // With the pivot at half height, the middle of the mark lies on the deadline, not its lower
    // edge.
    EXPECT_EQ(mark->GetComponent<engine::ui::RectTransform>()->Pivot(), (engine::Vector2{0.0f, 0.5f}));
  }
  EXPECT_EQ(Fill(game), 1.0f);
  // No frame has run since the build, so the marker still stands at the top. Once the level runs
  // it starts from -150 and climbs.
  EXPECT_FLOAT_EQ(MarkerY(game), 150.0f);
}

TEST_F(LevelTimerTest, HardModeHasOneMarkAtTheBottom) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 2);
  Start(game);
  ASSERT_NE(timer, nullptr);
  // The hard-mode span ends at the four-star time itself, so no time is left at the only deadline
  // and its mark lies at zero.
  EXPECT_EQ(timer->ThreeStarsNormalized(), 0.0f);
  EXPECT_EQ(Heights(*timer), (std::vector<float>{0.0f}));
  EXPECT_EQ(Shown(*timer), (std::vector<bool>{true}));
}

TEST_F(LevelTimerTest, EasyModeHidesTheTimer) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 0);
  Start(game);
  ASSERT_NE(timer, nullptr);
  // The object is inactive and no marks are made, as no stars can be won in this mode.
  EXPECT_FALSE(timer->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(timer->LevelStars().empty());
}

TEST_F(LevelTimerTest, ADifficultyChangeRebuildsTheMarks) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 1);
  Start(game);
  ASSERT_NE(timer, nullptr);
  const std::vector<engine::SceneObject*> before = timer->LevelStars();
  // Changing the mode in the profile does not reach the timer by itself; the call below makes it
  // rebuild.
  game.Player()->SetGameMode(2);
  timer->OnDifficultyChange();
  EXPECT_EQ(Heights(*timer), (std::vector<float>{0.0f}));
  game.Frames(1);
  for (engine::SceneObject* mark : timer->LevelStars()) {
    // Compares addresses only, since the old marks may already be destroyed. The new mark has to
    // be a new object, not one of the old ones moved.
    EXPECT_EQ(std::find(before.begin(), before.end(), mark), before.end());
  }
}

TEST_F(LevelTimerTest, TheBarEmptiesAndTheMarkerClimbs) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 1);
  Start(game);
  ASSERT_NE(timer, nullptr);
  game.RunUntilLevelTime(30.0f);
  game.Frames(1);
  // At 30 s the share left is 90 / 120 = 0.75, which puts the marker at 0.25 * 300 - 150 = -75.
  const float share = (120.0f - game.GameLevel()->CurrentLevelTime()) / 120.0f;
  EXPECT_NEAR(Fill(game), share, 0.01f);
  EXPECT_NEAR(MarkerY(game), (1.0f - share) * 300.0f - 150.0f, 1.0f);
}

// Normal mode: each mark warns 30 s before its deadline and is lost just after it; the warning for
// the one-star time begins only once the two-star mark is gone.
TEST_F(LevelTimerTest, StarsAreLostInOrderWithAWarningThirtySecondsBefore) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 1);
  Start(game);
  ASSERT_NE(timer, nullptr);
  // A copy of the full queue, taken before any mark is lost, to tell later which ones remain. With
  // two left, they have to be entries 1 and 2 of it.
  const std::vector<engine::SceneObject*> marks = timer->LevelStars();
  struct Step {
    float until;
    int warnings;
    int starOffs;
    size_t marksLeft;
  };
  // The deadlines 40, 80 and 120 s give warnings at 10, 50 and 90 s, and each of these times is
  // checked 0.2 s before and after. The last step shows that nothing more plays once the queue is
  // empty.
  for (const Step& step : {Step{9.8f, 0, 0, 3}, Step{10.2f, 1, 0, 3}, Step{39.8f, 1, 0, 3}, Step{40.2f, 1, 1, 2},
                           Step{49.8f, 1, 1, 2}, Step{50.2f, 2, 1, 2}, Step{79.8f, 2, 1, 2}, Step{80.2f, 2, 2, 1},
                           Step{89.8f, 2, 2, 1}, Step{90.2f, 3, 2, 1}, Step{119.8f, 3, 2, 1}, Step{120.2f, 3, 3, 0},
                           Step{150.0f, 3, 3, 0}}) {
    game.RunUntilLevelTime(step.until);
    // The clock has only just reached the time; one more frame makes sure that the timer has seen
    // it.
    game.Frames(1);
    EXPECT_EQ(timer->WarningsPlayed(), step.warnings) << "at " << step.until;
    EXPECT_EQ(timer->StarOffsPlayed(), step.starOffs) << "at " << step.until;
    ASSERT_EQ(timer->LevelStars().size(), step.marksLeft) << "at " << step.until;
    // The marks go from the top: the next to be lost is always the earliest left.
    for (size_t i = 0; i < step.marksLeft; ++i) EXPECT_EQ(timer->LevelStars()[i], marks[3 - step.marksLeft + i]);
  }
}

TEST_F(LevelTimerTest, HardModeWarnsBeforeTheFourStarTime) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 2);
  Start(game);
  ASSERT_NE(timer, nullptr);
  // The warning time is 30 - 30 = 0 s, so the first moments of play already bring it.
  game.RunUntilLevelTime(0.05f);
  game.Frames(1);
  // Four stars at 30 s: the warning is due from the start.
  EXPECT_EQ(timer->WarningsPlayed(), 1);
  game.RunUntilLevelTime(30.1f);
  game.Frames(1);
  EXPECT_EQ(timer->StarOffsPlayed(), 1);
  EXPECT_TRUE(timer->LevelStars().empty());
  EXPECT_EQ(Fill(game), 0.0f);
}

// The four-star time is 8 - 10 = -2 s. Dividing by such a span would give a meaningless share, or
// NaN at zero, so the share left counts as 0: the bar is empty and the marker stands at 300 - 150
// = 150. The mark is lost once, not again on the second frame.
TEST_F(LevelTimerTest, AHardSpanOfZeroOrLessCountsAsNoTimeLeft) {
  GameLevelWorld game(LevelTimerContent("levels/Quick"), 2);
  Start(game);
  ASSERT_NE(timer, nullptr);
  game.Frames(2);
  EXPECT_EQ(Fill(game), 0.0f);
  EXPECT_FALSE(std::isnan(MarkerY(game)));
  EXPECT_FLOAT_EQ(MarkerY(game), 150.0f);
  EXPECT_EQ(timer->StarOffsPlayed(), 1);
}

TEST_F(LevelTimerTest, LevelCompleteStopsTheWarning) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 1);
  Start(game);
  ASSERT_NE(timer, nullptr);
  // The first warning began at 10 s, so the timer holds a source when the level completes.
  game.RunUntilLevelTime(15.0f);
  game.Frames(1);
  ASSERT_NE(timer->SoundSource(), nullptr);
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      Vantor::Game::Level::LevelEvent(Vantor::Game::Level::LevelEventType::LevelComplete));
  // The source is let go during the dispatch, before any frame runs. The later frames show that
  // the warning, still within its 30 s, does not start again.
  EXPECT_EQ(timer->SoundSource(), nullptr);
  game.Frames(5);
  EXPECT_EQ(timer->SoundSource(), nullptr);
  EXPECT_EQ(timer->WarningsPlayed(), 1);
}

// The warning plays on one of the audio manager's channels at its own volume times the player's
// sound volume, can be muted by the menus, and goes when the star is lost, when the star-off sound
// takes over the channel the finished warning left.
TEST_F(LevelTimerTest, TheWarningAndTheStarOffSoundPlayThroughTheAudioManager) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 1);
  // Set before the level is built. The warning's own volume of 0.8 times 0.5 gives the 0.4
  // expected below.
  game.Player()->SetSoundVolume(0.5f);
  Start(game);
  ASSERT_NE(timer, nullptr);
  game.RunUntilLevelTime(10.2f);
  game.Frames(1);
  AudioManager* audio = AudioManager::ExistingInstance();
  ASSERT_NE(audio, nullptr);
  engine::AudioSource* warning = timer->SoundSource();
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->IsPlaying());
  EXPECT_EQ(warning->Clip(), game.Asset<engine::AudioClip>("clips/Warning"));
  EXPECT_FLOAT_EQ(warning->Volume(), 0.4f);
  ASSERT_EQ(audio->AudioSources().size(), 1u);
  EXPECT_EQ(audio->AudioSources()[0].Get(), warning);
  timer->Mute();
  // Muting silences the channel but lets the sound run on, so unmuting continues it instead of
  // starting it over.
  EXPECT_TRUE(warning->Mute());
  EXPECT_TRUE(warning->IsPlaying());
  timer->UnMute();
  EXPECT_FALSE(warning->Mute());

  game.RunUntilLevelTime(40.2f);
  game.Frames(1);
  EXPECT_EQ(timer->SoundSource(), nullptr);
  // Still one channel, and the same one: the star-off sound reused it and did not add a second.
  ASSERT_EQ(audio->AudioSources().size(), 1u);
  EXPECT_EQ(audio->AudioSources()[0].Get(), warning);
  EXPECT_TRUE(warning->IsPlaying());
  EXPECT_EQ(warning->Clip(), game.Asset<engine::AudioClip>("clips/StarOff"));
}

// A finished warning's channel may be playing another sound by the time the star is lost: that
// sound goes on.
TEST_F(LevelTimerTest, LosingAStarLeavesAnotherSoundOnTheWarningsOldChannel) {
  GameLevelWorld game(LevelTimerContent("levels/Timed"), 1);
  Start(game);
  ASSERT_NE(timer, nullptr);
  game.RunUntilLevelTime(20.0f);
  game.Frames(1);
  // The timer keeps its pointer to the source after the warning has ended, so that pointer alone
  // does not say whose sound is on the channel.
  engine::AudioSource* warning = timer->SoundSource();
  ASSERT_NE(warning, nullptr);
  EXPECT_FALSE(warning->IsPlaying());  // the warning is a few seconds long
  // The manager hands out the idle channel, so the hum now plays on the source that the timer
  // still holds.
  engine::AudioSource* hum = AudioManager::ExistingInstance()->PlaySound(nullptr, game.Asset<AudioData>("sounds/Hum"));
  EXPECT_EQ(hum, warning);
  game.RunUntilLevelTime(40.2f);
  game.Frames(1);
  EXPECT_EQ(timer->StarOffsPlayed(), 1);
  EXPECT_TRUE(hum->IsPlaying());
  EXPECT_EQ(hum->Clip(), game.Asset<engine::AudioClip>("clips/Theme"));
  // The hum loops and keeps its channel, so the star-off sound had to open a second one.
  EXPECT_EQ(AudioManager::ExistingInstance()->AudioSources().size(), 2u);
}

}  // namespace

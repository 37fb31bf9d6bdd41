/*
 * Runs a two-step animation that a level object's state starts, and checks how it follows the time
 * scale and what ends it. Entering "Ringing" starts the tween and leaving the state kills it. The
 * event log tells the two endings apart: a tween that ran out adds TweenComplete, a killed one
 * leaves only TweenStart.
 */
#include "Vantor/Game/LevelObject/Components/Tween/TweenComponent.h"

#include <gtest/gtest.h>

#include "Vantor/Game/LevelObject/Components/Tween/TweenComponentEvent.h"
#include "engine/Time.h"
#include "support/tasks/TaskTestLevel.h"

namespace {

using Vantor::Game::LevelObject::Components::Tween::TweenComponent;
using Vantor::Game::LevelObject::Components::Tween::TweenComponentEvent;
using Vantor::Game::LevelObject::Components::Tween::TweenComponentEventType;

// A bell that grows to twice its size over a second, then rises by one unit over another.
const char* kTweenAssets = R"([
  {"id": "tweens/Ring", "type": "StepsScriptableTween", "steps": [
    {"kind": "Scale", "to": [2, 2, 1], "duration": 1, "ease": "Linear"},
    {"kind": "Move", "to": [0, 1, 0], "duration": 1, "ease": "Linear"}]}
])";

const char* kTweenBell = R"(, {"name": "Bell", "position": [3, 0], "components": [
    {"type": "LevelObject", "currentStateName": "Still", "states": [{"name": "Still"}, {"name": "Ringing"}]},
    {"type": "TweenComponent", "componentStates": [{"levelObjectStatesList": ["Ringing"], "scriptableTween": "tweens/Ring"}]}]})";

class TweenComponentTest : public ::testing::Test, protected taskstest::TaskTestLevel {
 protected:
  // The time scale is set through a static call and outlives the test, so it is put back to 1 for
  // whatever runs next.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }
  engine::Transform& Bell() const { return world->Object("Bell")->GetTransform(); }
};

TEST_F(TweenComponentTest, TheStatesAnimationStopsAtTimeScaleZeroAndRunsToItsEndAtOne) {
  Build(kTweenBell, kTweenAssets);
  leveltest::EventLog<TweenComponentEvent> events;
  Object("Bell")->SetCurrentStateName("Ringing");
  EXPECT_EQ(events.subtypes, std::vector<TweenComponentEventType>{TweenComponentEventType::TweenStart});
  // Scaled time adds up over the rows. Half a second brings the scale to 1.5; two seconds at time
  // scale 0 change nothing, yet the tween still counts as playing. One more second finishes the
  // scaling and half the rise, and the last one passes the two-second end.
  const struct {
    float timeScale;
    float seconds;
    float scale;
    float y;
    bool playing;
  } steps[] = {{1.0f, 0.5f, 1.5f, 0.0f, true}, {0.0f, 2.0f, 1.5f, 0.0f, true}, {1.0f, 1.0f, 2.0f, 0.5f, true},
               {1.0f, 1.0f, 2.0f, 1.0f, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.timeScale) + " for " + std::to_string(step.seconds));
    engine::Time::SetTimeScale(step.timeScale);
    Seconds(step.seconds);
    EXPECT_NEAR(Bell().LocalScale().x, step.scale, 0.03f);
    EXPECT_NEAR(Bell().LocalPosition().y, step.y, 0.03f);
    EXPECT_EQ(Component<TweenComponent>("Bell")->IsPlaying(), step.playing);
  }
  EXPECT_EQ(events.subtypes.back(), TweenComponentEventType::TweenComplete);
  EXPECT_EQ(events.subtypes.size(), 2u);
}

TEST_F(TweenComponentTest, LeavingTheStateKillsTheAnimationWithoutCompletingIt) {
  Build(kTweenBell, kTweenAssets);
  leveltest::EventLog<TweenComponentEvent> events;
  Object("Bell")->SetCurrentStateName("Ringing");
  Seconds(0.5f);
  Object("Bell")->SetCurrentStateName("Still");
  // Long enough for the remaining 1.5 seconds of the tween to run out, so a tween that was still
  // alive would show up in the scale and the events.
  Seconds(2.0f);
  EXPECT_NEAR(Bell().LocalScale().x, 1.5f, 0.03f);  // stays where it was stopped
  EXPECT_FALSE(Component<TweenComponent>("Bell")->IsPlaying());
  EXPECT_EQ(events.subtypes, std::vector<TweenComponentEventType>{TweenComponentEventType::TweenStart});
}

}  // namespace

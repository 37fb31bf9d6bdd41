/*
 * Runs SceneSwitcher inside a small World whose scenes come from a fake loader, and watches it
 * through its events, its sound handler and the log. SwitchScene only begins a switch; the rest
 * happens as World::Step advances frames, so tests check the state right after the call and again
 * after Settle. The previous scene's name, which an empty name goes back to, is followed through
 * repeated, ignored and failed switches. Whether a switch is under way is static state that the
 * tests share.
 */
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Common::SceneManagement::SceneSwitcher;
using Vantor::Common::SceneManagement::SceneSwitcherEvent;
using Vantor::Common::SceneManagement::SceneSwitcherEventType;

// Scenes by name, each a single object named after it; a scene may load slowly, staying at a given
// progress for its first ten frames.
class Scenes : public engine::SceneLoader {
 public:
  bool HasScene(const std::string& name) const override { return names.count(name) > 0; }
  // The object's name, such as "Map root", lets a test see which scene's contents are really in
  // the world.
  bool BuildScene(engine::World& world, const std::string& name) override {
    world.CreateObject(name + " root");
    return true;
  }
  float LoadProgress(const std::string& name, int framesLoading) const override {
    auto slow = slowProgress.find(name);
    // A scene without an entry here falls through to the base loader's own progress.
    if (slow != slowProgress.end() && framesLoading < 10) return slow->second;
    return SceneLoader::LoadProgress(name, framesLoading);
  }

  std::set<std::string> names{"Map", "Level A", "Level B"};
  std::map<std::string, float> slowProgress;
};

// Keeps the events in the order of arrival, so tests can check the sequence as well as the counts.
struct Heard {
  std::vector<std::pair<SceneSwitcherEventType, float>> events;
  void OnEvent(const SceneSwitcherEvent& event) { events.emplace_back(event.EventSubtype(), event.Progress()); }
  int Count(SceneSwitcherEventType type) const {
    int count = 0;
    for (const auto& e : events) count += e.first == type ? 1 : 0;
    return count;
  }
};

class SceneSwitcherTest : public ::testing::Test {
 protected:
  // The loader must be set before the first load. Map is loaded directly and before the listener
  // is added, so each test starts in Map with no events recorded and no previous scene.
  SceneSwitcherTest() {
    world.SetSceneLoader(&scenes);
    EXPECT_TRUE(world.LoadSceneNow("Map"));
    switcher = SceneSwitcher::Instance();
    EventManager::Instance()->AddEventListener<SceneSwitcherEvent>(&heard, &Heard::OnEvent);
    soundsKey = SceneSwitcher::StopAllSoundsHandler().Add([this] { ++soundStops; });
  }
  // The sound handler is static and its callback captures this fixture, so it must be removed
  // before the fixture goes away. ExistingInstance is used so that teardown does not create an
  // event manager just to unsubscribe from it.
  ~SceneSwitcherTest() override {
    SceneSwitcher::StopAllSoundsHandler().Remove(soundsKey);
    if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<SceneSwitcherEvent>(&heard, &Heard::OnEvent);
    world.Shutdown();
  }

  // Frames until the switch is over (at most five seconds).
  int Settle() {
    int frames = 0;
    // The cap keeps a switch that never ends from hanging the test; such a switch returns 300.
    while (SceneSwitcher::IsSwitching() && frames < 300) {
      world.Step();
      ++frames;
    }
    return frames;
  }
  void SwitchAndSettle(const std::string& name) {
    switcher->SwitchScene(name);
    Settle();
  }
  std::string Active() { return world.ActiveScene().Name(); }

  // Declared before the world, which holds a pointer to it, so that it is destroyed after the
  // world.
  Scenes scenes;
  engine::World world;
  SceneSwitcher* switcher = nullptr;
  Heard heard;
  int soundStops = 0;
  int soundsKey = 0;
};

TEST_F(SceneSwitcherTest, AnEmptyNameGoesBackToTheMapALevelWasEnteredFrom) {
  SwitchAndSettle("Level A");
  EXPECT_EQ(Active(), "Level A");
  SwitchAndSettle("");
  EXPECT_EQ(Active(), "Map");
  EXPECT_NE(world.Find("Map root"), nullptr);
}

TEST_F(SceneSwitcherTest, SwitchingToTheActiveSceneKeepsTheOlderPreviousScene) {
  SwitchAndSettle("Level A");
  SwitchAndSettle("Level A");
  EXPECT_EQ(Active(), "Level A");
  // Had the second switch recorded Level A as its own previous scene, the empty name would lead
  // back to Level A and never to Map.
  EXPECT_EQ(switcher->LastSceneName(), "Map");
  SwitchAndSettle("");
  EXPECT_EQ(Active(), "Map");
}

TEST_F(SceneSwitcherTest, ASwitchAnnouncesStartProgressAndCompletion) {
  // Stands for a paused game; the switch must set the time scale back to 1 as it starts.
  engine::Time::SetTimeScale(0.0f);
  switcher->SwitchScene("Level A");
  EXPECT_TRUE(SceneSwitcher::IsSwitching());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  ASSERT_GE(heard.events.size(), 2u);
  EXPECT_EQ(heard.events[0], std::make_pair(SceneSwitcherEventType::SceneSwitchingStarted, 0.0f));
  // The load was asked for this frame: nothing has loaded yet.
  EXPECT_EQ(heard.events[1], std::make_pair(SceneSwitcherEventType::SceneSwitchingProgress, 0.1f));
  EXPECT_EQ(Active(), "Map");
  Settle();
  EXPECT_FALSE(SceneSwitcher::IsSwitching());
  EXPECT_EQ(Active(), "Level A");
  EXPECT_EQ(heard.events.back(), std::make_pair(SceneSwitcherEventType::SceneSwitchingComplete, 1.0f));
  EXPECT_EQ(heard.Count(SceneSwitcherEventType::SceneSwitchingStarted), 1);
  EXPECT_EQ(heard.Count(SceneSwitcherEventType::SceneSwitchingComplete), 1);
  // Sounds stop when the switch starts and when the new scene is in place.
  EXPECT_EQ(soundStops, 2);
}

// The reported progress is the load progress plus 0.1, so 0 gives 0.1 and 0.45 gives 0.55. Nine
// steps stay within the ten slow frames, and at 0.45 the new scene may not be activated yet.
TEST_F(SceneSwitcherTest, ActivationWaitsUntilTheLoadReachesNineTenths) {
  scenes.slowProgress["Level A"] = 0.45f;
  switcher->SwitchScene("Level A");
  for (int frame = 0; frame < 9; ++frame) world.Step();
  // Still loading: the old scene stays.
  EXPECT_EQ(Active(), "Map");
  Settle();
  EXPECT_EQ(Active(), "Level A");
  std::vector<float> progress;
  for (const auto& e : heard.events) {
    if (e.first == SceneSwitcherEventType::SceneSwitchingProgress) progress.push_back(e.second);
  }
  ASSERT_GE(progress.size(), 2u);
  EXPECT_FLOAT_EQ(progress[0], 0.1f);
  EXPECT_FLOAT_EQ(progress[1], 0.55f);
}

TEST_F(SceneSwitcherTest, ASwitchAskedForDuringAnotherIsIgnored) {
  switcher->SwitchScene("Level A");
  // Must change neither the target nor the previous scene, and must announce no second start.
  switcher->SwitchScene("Level B");
  EXPECT_NE(engine::Log::LastMessage().find("ignored"), std::string::npos) << engine::Log::LastMessage();
  Settle();
  EXPECT_EQ(Active(), "Level A");
  EXPECT_EQ(heard.Count(SceneSwitcherEventType::SceneSwitchingStarted), 1);
  EXPECT_EQ(switcher->LastSceneName(), "Map");
}

TEST_F(SceneSwitcherTest, AnUnknownSceneFailsCleanlyAndTheGameGoesOn) {
  SwitchAndSettle("Level A");
  const int errors = engine::Log::ErrorCount();
  switcher->SwitchScene("Nowhere");
  // The unknown name is not refused by the call itself; the failure comes while the frames run, so
  // the switch counts as under way until then.
  EXPECT_TRUE(SceneSwitcher::IsSwitching());
  const int frames = Settle();
  EXPECT_LT(frames, 300);
  EXPECT_FALSE(SceneSwitcher::IsSwitching());
  EXPECT_GT(engine::Log::ErrorCount(), errors);
  EXPECT_NE(engine::Log::LastError().find("Nowhere"), std::string::npos) << engine::Log::LastError();
  EXPECT_EQ(Active(), "Level A");
  EXPECT_NE(world.Find("Level A root"), nullptr);
  // The failed switch closes the progress screen and leaves the way back as it was.
  EXPECT_EQ(heard.events.back().first, SceneSwitcherEventType::SceneSwitchingComplete);
  EXPECT_EQ(switcher->LastSceneName(), "Map");
  SwitchAndSettle("");
  EXPECT_EQ(Active(), "Map");
}

TEST_F(SceneSwitcherTest, AnEmptyNameWithNoPreviousSceneDoesNothing) {
  switcher->SwitchScene("");
  // Nothing may start here, since no later step would end a switch that has no target.
  EXPECT_FALSE(SceneSwitcher::IsSwitching());
  EXPECT_TRUE(heard.events.empty());
  EXPECT_FALSE(world.SceneSwitchPending());
}

TEST_F(SceneSwitcherTest, ANewRunStartsWithNoSwitchUnderWay) {
  switcher->SwitchScene("Level A");
  EXPECT_TRUE(SceneSwitcher::IsSwitching());
  // Creating a World resets the static switching state, even though the first World was left in
  // the middle of a switch. Without the reset, the new run would ignore its first switch.
  engine::World next;
  EXPECT_FALSE(SceneSwitcher::IsSwitching());
}

}  // namespace

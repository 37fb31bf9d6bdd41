/*
 * Tests the pause menu, the win window, the fireworks and the developer record on a small level
 * built from JSON text. The fixture builds the world, finds both windows and runs 70 frames so
 * that play has begun before a test acts. Showing the menu changes static state (current window,
 * time scale, listener volume), which the tests read back directly. Tests that try several cases
 * build a new world for each, so that no window or pending scene switch carries over.
 */
#include "Game/Level/LevelMenu.h"

#include <gtest/gtest.h>

#include "Game/Level/DeveloperRecordObserver.h"
#include "Game/Level/Fireworks.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/WinMenu.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Audio/GameSounds.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "support/ScriptedInput.h"

namespace {

using gameleveltest::GameLevelWorld;
using Level::LevelMenu;
using Level::WinMenu;
using Main::Window;

// The developer's time of 5 s is the limit that the record test plays up to.
const char* kLevelMenuAssets = R"([
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Plain", "type": "KestraLevelConfig", "developerTime": 5, "threeStarsTime": 60,
   "twoStarsTime": 90, "oneStarTime": 120, "levelEndTrigger": "triggers/Complete"}
])";

// References such as #menuBox name an object by its id, and #star1/Image a component on it. The
// window boxes start inactive, and showing a window is what reveals them. Win carries two
// components, so the win window and the record observer are both looked up under that name.
const char* kScreens = R"(
  {"name": "Options", "components": [{"type": "Window", "window": "#optionsBox"}],
   "children": [{"id": "optionsBox", "name": "OptionsBox", "active": false}]},
  {"name": "Menu", "components": [{"type": "LevelMenu", "window": "#menuBox", "optionsWindow": "#options/Window"}],
   "children": [{"id": "menuBox", "name": "MenuBox", "active": false}]},
  {"name": "Win", "components": [{"type": "WinMenu", "window": "#winBox", "star1": "#star1/Image",
     "star2": "#star2/Image", "star3": "#star3/Image"}, {"type": "DeveloperRecordObserver"}],
   "children": [{"id": "winBox", "name": "WinBox", "active": false, "children": [
     {"id": "star1", "name": "Star1", "components": [{"type": "Image"}]},
     {"id": "star2", "name": "Star2", "components": [{"type": "Image"}]},
     {"id": "star3", "name": "Star3", "components": [{"type": "Image"}]}]}]},
  {"name": "Fireworks", "components": [{"type": "Fireworks", "fireworksSound": "sounds/Fireworks"}],
   "children": [{"name": "Effect"}]})";

// Index 1 is just behind the opening bracket, so the sound records become the first entries of the
// array and the added comma parts them from the trigger. The scene text is patched in the same
// way: one opening brace gives way to a brace with an id, which makes #options/Window resolvable.
leveltest::LevelContent Content() {
  leveltest::LevelContent content;
  std::string assets = kLevelMenuAssets;
  assets.insert(1, audiotest::GameSoundRecords() + ",");
  content.assets = assets;
  std::string objects = gameleveltest::LevelScene("levels/Plain", kScreens);
  // The options window is referred to by its id.
  objects.replace(objects.find(R"({"name": "Options")"), 1, R"({"id": "options", )");
  content.objects = objects;
  return content;
}

class LevelMenuTest : public ::testing::Test {
 protected:
  // A constructor cannot use ASSERT, which returns from the function, so a failed build is
  // reported with EXPECT. The lookups need the built scene and therefore follow it.
  LevelMenuTest() {
    EXPECT_TRUE(game.Build());
    menu = game.ComponentOn<LevelMenu>("Menu");
    win = game.ComponentOn<WinMenu>("Win");
    game.Frames(70);  // play has begun
  }
  // The listener volume is static and outlives the world. A test that ends with the menu open
  // would otherwise leave the volume at zero for the next one.
  ~LevelMenuTest() override { engine::AudioListener::SetVolume(1.0f); }
  // Only scripts the change for the coming frame; the caller has to run a frame before it has an
  // effect.
  void FocusNextFrame(bool focus) {
    engine::InputScript::Step step;
    step.frame = game.world.GetTime().frameCount + 1;
    step.action = "focus";
    step.flag = focus;
    game.backend.Script().Add(step);
  }

  GameLevelWorld game{Content(), 1, 1.0 / 60.0};
  LevelMenu* menu = nullptr;
  WinMenu* win = nullptr;
};

TEST_F(LevelMenuTest, ShowPausesAndSilencesCloseResumes) {
  menu->Show();
  EXPECT_EQ(Window::CurrentWindow(), menu);
  EXPECT_TRUE(game.GameLevel()->Paused());
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  // Taken while paused, so that the ten frames below can show that the level clock stands still.
  const float time = game.GameLevel()->CurrentLevelTime();
  game.Frames(10);
  // The window opens on real time over the paused level.
  EXPECT_EQ(menu->Content()->GetTransform().LocalScale().x, 1.0f);
  EXPECT_EQ(game.GameLevel()->CurrentLevelTime(), time);
  menu->Close();
  EXPECT_FALSE(game.GameLevel()->Paused());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
  game.Frames(10);
  EXPECT_FALSE(menu->Content()->ActiveSelf());
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
}

TEST_F(LevelMenuTest, OptionsOpenOverTheMenuAndCloseBackToIt) {
  menu->Show();
  menu->Options();
  auto* options = game.ComponentOn<Window>("Options");
  EXPECT_EQ(Window::CurrentWindow(), options);
  options->Close();
  game.Frames(20);
  EXPECT_EQ(Window::CurrentWindow(), menu);
}

TEST_F(LevelMenuTest, LosingFocusDuringPlayOpensTheMenuOnce) {
  FocusNextFrame(false);
  game.Frames(1);
  EXPECT_EQ(Window::CurrentWindow(), menu);
  EXPECT_TRUE(game.GameLevel()->Paused());
  // Getting the focus back does not resume the level, so the second loss meets a level that is
  // still paused. The open menu is the current window and is not itself in the stack, which is why
  // the stack must be empty.
  FocusNextFrame(true);
  game.Frames(1);
  FocusNextFrame(false);
  game.Frames(1);
  // Already paused: nothing is stacked again.
  EXPECT_TRUE(Window::WindowsStack().empty());
}

TEST_F(LevelMenuTest, NextLevelMarksAnUnfinishedLevelCompleteWithoutStars) {
  // Called without opening the menu first: skipping has to work from running play too, and must
  // leave the sound on for the next scene.
  menu->NextLevel();
  const Profile::LevelResult& result = game.Player()->GetLevelResult("Test");
  EXPECT_TRUE(result.Complete());
  EXPECT_EQ(result.StarsCount(), 0);
  EXPECT_TRUE(game.world.SceneSwitchPending());
  EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST_F(LevelMenuTest, NextLevelKeepsAFinishedLevelsStars) {
  Profile::LevelResult& result = game.Player()->GetLevelResult("Test");
  // Only an unfinished level is marked by skipping. With the result already complete, its three
  // stars have to survive.
  result.SetComplete(true);
  result.SetStarsCount(3);
  menu->NextLevel();
  EXPECT_EQ(game.Player()->GetLevelResult("Test").StarsCount(), 3);
}

TEST_F(LevelMenuTest, LeavingPausesAndSwitchesScene) {
  // Each way of leaving gets its own world, because the one before ends paused with a switch
  // pending, and the checks would then pass without the call.
  for (void (LevelMenu::*leave)() : {&LevelMenu::Restart, &LevelMenu::ToMap, &LevelMenu::ToMainMenu}) {
    GameLevelWorld run{Content(), 1, 1.0 / 60.0};
    ASSERT_TRUE(run.Build());
    run.Frames(70);
    (run.ComponentOn<LevelMenu>("Menu")->*leave)();
    EXPECT_TRUE(run.GameLevel()->Paused());
    EXPECT_TRUE(run.world.SceneSwitchPending());
  }
}

// The lookup gives null for a star that is hidden, so a found component stands for a visible star.
std::vector<bool> StarsShown(GameLevelWorld& game) {
  std::vector<bool> shown;
  for (const char* name : {"Star1", "Star2", "Star3"}) {
    shown.push_back(game.ComponentOn<engine::ui::Image>(name) != nullptr);
  }
  return shown;
}

TEST_F(LevelMenuTest, TheWinWindowHidesStarsFromTheTop) {
  struct Row {
    int stars;
    std::vector<bool> shown;
  };
  // One star leaves Star1 alone and two leave Star1 and Star2. Five, the score for beating the
  // developer, shows the same three images as three stars.
  for (const Row& row : {Row{0, {false, false, false}}, Row{1, {true, false, false}}, Row{2, {true, true, false}},
                         Row{3, {true, true, true}}, Row{5, {true, true, true}}}) {
    GameLevelWorld run{Content(), 1, 1.0 / 60.0};
    ASSERT_TRUE(run.Build());
    run.ComponentOn<WinMenu>("Win")->Show(row.stars);
    EXPECT_EQ(StarsShown(run), row.shown) << row.stars << " stars";
    EXPECT_EQ(Window::CurrentWindow(), run.ComponentOn<WinMenu>("Win"));
  }
}

TEST_F(LevelMenuTest, ContinueWithoutAPreviousSceneGoesToTheMap) {
  // The level was the first scene (started directly): there is nothing to go back to.
  win->Show(3);
  win->GoToTheMap();
  // Read before another frame runs, while the switch is still pending.
  EXPECT_EQ(game.world.PendingSceneName(), "Map");
}

TEST_F(LevelMenuTest, EscapeOnTheWinWindowContinues) {
  win->Show(3);
  engine::Log::ResetCounters();
  testsupport::ScriptKeyNextFrame(game.world, game.backend, "key", "Escape");
  game.Frames(3);
  // This content has no map: the switch to it was asked for, and failed to load.
  EXPECT_NE(engine::Log::LastError().find("\"Map\""), std::string::npos) << engine::Log::LastError();
}

TEST_F(LevelMenuTest, TheWinWindowLightsTheFireworks) {
  auto* fireworks = game.ComponentOn<Level::Fireworks>("Fireworks");
  ASSERT_NE(fireworks->Effect(), nullptr);
  // The effect waits hidden under the level's object.
  EXPECT_EQ(fireworks->Effect()->GetTransform().Parent(), &game.world.Find("Level")->GetTransform());
  EXPECT_FALSE(fireworks->Effect()->ActiveSelf());
  win->Show(3);
  EXPECT_FALSE(fireworks->Effect()->ActiveSelf());
  // Showing the window does not light the fireworks at once: there is no effect and no sound until
  // some frames have passed.
  EXPECT_EQ(fireworks->FireworksAudioSource(), nullptr);
  game.Frames(7);
  EXPECT_TRUE(fireworks->Effect()->ActiveSelf());
  // Its sound plays on one of the audio manager's channels, and stops when the fireworks go.
  engine::AudioSource* sound = fireworks->FireworksAudioSource();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(sound->Clip(), game.Asset<engine::AudioClip>("clips/Fireworks"));
  EXPECT_EQ(&sound->GetSceneObject(), &Vantor::Common::Audio::AudioManager::ExistingInstance()->GetSceneObject());
  // The source sits on the audio manager's object, so the pointer can still be read after the
  // fireworks object is gone.
  game.world.Destroy(&fireworks->GetSceneObject());
  game.Frames(1);
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(LevelMenuTest, TheRecordIsBrokenStrictlyBelowTheDevelopersTime) {
  // Steps of half a second are exact in binary, so the clock gathers no rounding error near the
  // limit. At 4 s the record of 5 s is beaten; once the clock reads 5 s it no longer is.
  GameLevelWorld run{Content(), 1, 0.5};
  ASSERT_TRUE(run.Build());
  auto* observer = run.ComponentOn<Level::DeveloperRecordObserver>("Win");
  run.RunUntilLevelTime(4.0f);
  EXPECT_TRUE(observer->BrokeRecord());
  run.RunUntilLevelTime(5.0f);
  EXPECT_FALSE(observer->BrokeRecord());
}

}  // namespace

/*
 * Runs a small level that waits for a click and follows its prompt from trigger to started level.
 * An event sent through the EventManager completes the show trigger, the prompt becomes the
 * current window, and Click starts the level and closes the prompt. The same event is sent once
 * more after the close, when it must leave no current window.
 */
#include "Game/Main/StartButton.h"

#include <gtest/gtest.h>

#include "Game/Level/GameLevelWorld.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelEvent.h"

namespace {

using gameleveltest::GameLevelWorld;

// The level starts on the click; the prompt shows once the level is first paused (any event the
// test can raise would do).
const char* kStartButtonAssets = R"([
  {"id": "triggers/Click", "type": "StartGameButtonTrigger"},
  {"id": "triggers/Paused", "type": "LevelTrigger", "eventType": "LevelPaused"},
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/ClickToStart", "type": "KestraLevelConfig", "levelStartTrigger": "triggers/Click",
   "showClickToStartTrigger": "triggers/Paused", "levelEndTrigger": "triggers/Complete"}
])";

leveltest::LevelContent StartButtonContent() {
  leveltest::LevelContent content;
  content.assets = kStartButtonAssets;
  // The component sits on an active object and the box it opens is an inactive child, so the
  // component can listen for its trigger before anything is on the screen.
  content.objects = gameleveltest::LevelScene("levels/ClickToStart", R"({"name": "Start",
      "components": [{"type": "StartButton", "window": "#startBox"}],
      "children": [{"id": "startBox", "name": "StartBox", "active": false}]})");
  return content;
}

TEST(StartButtonTest, ThePromptShowsWhenItsTriggerCompletesAndItsClickStartsTheLevel) {
  GameLevelWorld game(StartButtonContent(), 1, 1.0 / 60.0);
  ASSERT_TRUE(game.Build());
  game.Frames(5);
  auto* start = game.ComponentOn<Main::StartButton>("Start");
  EXPECT_EQ(Main::Window::CurrentWindow(), nullptr);
  EXPECT_FALSE(game.GameLevel()->Started());
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      Vantor::Game::Level::LevelEvent(Vantor::Game::Level::LevelEventType::LevelPaused));
  EXPECT_EQ(Main::Window::CurrentWindow(), start);
  // IsShowed is still false while the prompt is the current window; it turns true with the click.
  EXPECT_FALSE(start->IsShowed());
  start->Click();
  EXPECT_TRUE(start->IsShowed());
  EXPECT_TRUE(game.GameLevel()->Started());
  // 15 frames at 1/60 s are a quarter of a second, time for the prompt to close.
  game.Frames(15);
  EXPECT_EQ(Main::Window::CurrentWindow(), nullptr);
  // The handler is stopped: the trigger's event no longer opens the prompt.
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      Vantor::Game::Level::LevelEvent(Vantor::Game::Level::LevelEventType::LevelPaused));
  EXPECT_EQ(Main::Window::CurrentWindow(), nullptr);
}

}  // namespace

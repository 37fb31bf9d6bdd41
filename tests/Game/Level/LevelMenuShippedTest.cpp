/*
 * Plays the pause menu and the win window as the game's own content folder defines them. The
 * fixture loads a scene, steps it until the level has started and looks up its menu; the tests
 * then call that menu or press buttons by object name, and read the result from the current window
 * and the pending scene. The win window test needs no fixture and builds a new world for each game
 * mode.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/LevelMenu.h"
#include "Game/Level/WinMenu.h"
#include "Game/Main/ConfirmWindow.h"
#include "Game/Main/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ScriptedInput.h"

namespace {

using Main::Window;

const std::filesystem::path kLevelMenuShipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// A shipped level, with its pause menu as the level UI template makes it, once play has begun.
class LevelMenuShippedTest : public ::testing::Test {
 protected:
  // Must come first in a test, since menu stays null until the scene is loaded. The limit of 2000
  // steps turns a level that never starts into a failure instead of an endless loop.
  void Enter(const std::string& scene) {
    ASSERT_TRUE(run.loaded && run.world.LoadSceneNow(scene)) << run.database.Errors().Text();
    for (int guard = 0; guard < 2000 && !run.GameLevel()->Started(); ++guard) run.world.Step();
    ASSERT_TRUE(run.GameLevel()->Started());
    menu = run.ComponentOn<Level::LevelMenu>("LevelMenu");
    ASSERT_NE(menu, nullptr);
  }
  // The key is scripted for the coming frame, so the frames run here are what deliver it.
  void Escape() {
    testsupport::ScriptKeyNextFrame(run.world, run.backend, "key", "Escape");
    run.Frames(3);
  }

  gameleveltest::GameLevelWorld run{kLevelMenuShipped, 1, 1.0 / 60.0};
  Level::LevelMenu* menu = nullptr;
};

TEST_F(LevelMenuShippedTest, EscapeOpensThePauseMenuAndClosesItAgain) {
  Enter("Level 2");
  ASSERT_EQ(Window::CurrentWindow(), nullptr);
  Escape();
  EXPECT_EQ(Window::CurrentWindow(), menu);
  EXPECT_TRUE(run.GameLevel()->Paused());
  Escape();
  run.Frames(20);
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
  EXPECT_FALSE(run.GameLevel()->Paused());
}

TEST_F(LevelMenuShippedTest, TheOptionsButtonOpensTheOptions) {
  Enter("Level 2");
  menu->Show();
  ASSERT_NE(menu->OptionsWindow(), nullptr);
  menu->Options();
  EXPECT_EQ(Window::CurrentWindow(), menu->OptionsWindow());
}

TEST_F(LevelMenuShippedTest, SkippingAsksFirstThenGoesToTheNextLevel) {
  Enter("Level 2");
  menu->Show();
  run.ComponentOn<engine::ui::Button>("NextLevel")->Press();
  auto* confirm = dynamic_cast<Main::ConfirmWindow*>(Window::CurrentWindow());
  ASSERT_NE(confirm, nullptr);
  // Asking must not request the switch yet; only the Yes button does.
  EXPECT_FALSE(run.world.SceneSwitchPending());
  // No only closes the question, back to the pause menu.
  run.ComponentOn<engine::ui::Button>("ConfirmNo")->Press();
  run.Frames(20);
  EXPECT_EQ(Window::CurrentWindow(), menu);
  EXPECT_FALSE(run.world.SceneSwitchPending());
  run.ComponentOn<engine::ui::Button>("NextLevel")->Press();
  run.ComponentOn<engine::ui::Button>("ConfirmYes")->Press();
  // No frame runs after Yes, so the next scene is still only pending and the level's result can be
  // read at once.
  EXPECT_EQ(run.world.PendingSceneName(), "Level 3");
  EXPECT_TRUE(run.Player()->GetLevelResult("Level 2").Complete());
}

TEST_F(LevelMenuShippedTest, SkippingTheLastLevelGoesToTheMap) {
  Enter("Bonus Level 1");
  EXPECT_EQ(Level::LevelMenu::NextLevelScene(), "Map");
}

TEST(WinMenuShippedTest, TheWinWindowShowsTheTimeAndOnEasySaysThereAreNoStars) {
  struct Row {
    int gameMode;
    int stars;
    bool starsShown;
  };
  for (const Row& row : {Row{0, 0, false}, Row{1, 3, true}, Row{2, 4, true}}) {
    gameleveltest::GameLevelWorld run{kLevelMenuShipped, row.gameMode, 1.0 / 60.0};
    ASSERT_TRUE(run.loaded && run.world.LoadSceneNow("Level 1"));
    run.RunUntilLevelTime(65.0f);
    auto* win = run.ComponentOn<Level::WinMenu>("WinMenu");
    ASSERT_NE(win, nullptr);
    win->Show(row.stars);
    run.Frames(2);
    // Find passes over hidden objects, so null here means that the stars are not on show.
    EXPECT_EQ(run.world.Find("Stars") != nullptr, row.starsShown) << "mode " << row.gameMode;
    EXPECT_EQ(run.world.Find("EasyNote") != nullptr, !row.starsShown) << "mode " << row.gameMode;
    auto* time = run.ComponentOn<engine::ui::Text>("FinishTime");
    ASSERT_NE(time, nullptr);
    // 65 s is one minute and 5 s, and the part of a second that the clock may have run over is cut
    // off.
    EXPECT_EQ(time->GetText(), "Your time: 01:05");
  }
}

}  // namespace

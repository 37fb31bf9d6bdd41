// The game as a player starts it, with the shipped content: the splash, the main menu that asks a
// first player for a name once the progress screen has gone, the map behind Play, a level from the
// map and the way back to the map. Every step goes through the pointer on the real buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Game/Main/MenuWorld.h"
#include "Game/Main/NewPlayerWindow.h"
#include "Game/Main/Window.h"
#include "Game/Map/Map.h"
#include "Game/Startup/Preloader.h"
#include "Game/Startup/SplashManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "support/ScriptedInput.h"

namespace {

using menutest::MenuWorld;
using Vantor::Common::SceneManagement::SceneSwitcher;

class StartupFlowTest : public ::testing::Test {
 protected:
  std::string Scene() { return game.world.ActiveScene().Name(); }
  // Steps frames until `done` holds, at most `limit` frames; calls `each` on every frame.
  bool FramesUntil(const std::function<bool()>& done, int limit, const std::function<void()>& each = {}) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      game.Frames(1);
      if (each) each();
    }
    return done();
  }
  bool Settled(const std::string& scene) { return Scene() == scene && !SceneSwitcher::IsSwitching(); }
  // A click of the pointer in the middle of the active, interactable button that calls `method`.
  bool ClickButtonCalling(const std::string& method) {
    for (engine::ui::Button* button : game.world.FindObjectsOfType<engine::ui::Button>()) {
      if (!button->IsActiveAndEnabled() || !button->Interactable()) continue;
      const auto& calls = button->OnClick().Calls();
      if (std::none_of(calls.begin(), calls.end(), [&](const auto& call) { return call.method == method; })) continue;
      ClickAt(engine::ui::RectTransform::Of(button->GetSceneObject()).WorldRect());
      return true;
    }
    return false;
  }
  void ClickAt(const engine::Rect& rect) {
    testsupport::ScriptNextFrame(game.world, game.backend, "click",
                                 {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
    game.Frames(3);
  }

  // From the first frame of the game to the main menu, skipping every splash picture with a click.
  void ThroughTheSplash() {
    ASSERT_TRUE(game.loaded);
    ASSERT_TRUE(game.world.LoadSceneNow("Splash"));
    ASSERT_TRUE(FramesUntil(
        [&] {
          auto* splash = game.world.FindObjectOfType<Startup::SplashManager>();
          if (splash && splash->CanSkip()) ClickAt({960, 540, 0, 0});
          return Scene() == "Main";
        },
        600));
  }

  MenuWorld game;
};

TEST_F(StartupFlowTest, AFirstStartGoesFromTheSplashToTheNameWindowAfterTheProgressScreen) {
  ThroughTheSplash();
  auto* logo = game.Component<engine::Animator>("Logo");
  ASSERT_NE(logo, nullptr);
  // The progress screen of the switch is up; the banner and the name window wait for it.
  ASSERT_TRUE(Startup::Preloader::Visible());
  bool windowBeforeClose = false;
  bool logoBeforeClose = false;
  ASSERT_TRUE(FramesUntil([] { return !Startup::Preloader::Visible(); }, 120, [&] {
    if (!Startup::Preloader::Visible()) return;
    windowBeforeClose |= Main::Window::CurrentWindow() != nullptr;
    logoBeforeClose |= !logo->GetCurrentAnimatorStateInfo(0).IsName("Idle");
  }));
  EXPECT_FALSE(windowBeforeClose);
  EXPECT_FALSE(logoBeforeClose);
  game.Frames(2);
  EXPECT_TRUE(logo->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  auto* newPlayer = game.Component<Main::NewPlayerWindow>("NewPlayer");
  EXPECT_TRUE(FramesUntil([&] { return Main::Window::CurrentWindow() == newPlayer; }, 60));
}

TEST_F(StartupFlowTest, PlayLeadsToTheMapALevelAndBackToTheMap) {
  ThroughTheSplash();
  auto* newPlayer = game.Component<Main::NewPlayerWindow>("NewPlayer");
  ASSERT_TRUE(FramesUntil([&] { return Main::Window::CurrentWindow() == newPlayer; }, 180));

  // The name, then the difficulty window that follows a first name.
  game.Settle();
  game.Component<engine::ui::InputField>("NameField")->SetText("Ann");
  game.Frames(1);
  ASSERT_TRUE(ClickButtonCalling("CreatePlayer"));
  EXPECT_EQ(MenuWorld::Store()->ActiveProfileName().value_or(""), "Ann");
  ASSERT_TRUE(FramesUntil([] { return Main::Window::CurrentWindow() != nullptr && Main::Window::CurrentWindow()->GetSceneObject().Name() == "Difficulty"; }, 120))
      << (Main::Window::CurrentWindow() ? Main::Window::CurrentWindow()->GetSceneObject().Name() : "no window");
  game.Settle();
  ASSERT_TRUE(ClickButtonCalling("Apply"));
  ASSERT_TRUE(FramesUntil([] { return Main::Window::CurrentWindow() == nullptr; }, 60));
  EXPECT_EQ(MenuWorld::Store()->ActiveProfileName().value_or(""), "Ann");

  ASSERT_TRUE(ClickButtonCalling("Play"));
  ASSERT_TRUE(FramesUntil([&] { return Settled("Map"); }, 300)) << Scene();
  auto* map = game.world.FindObjectOfType<Map::Map>();
  ASSERT_NE(map, nullptr);
  game.Frames(60);
  EXPECT_EQ(map->SelectedLevel(), "Level 1");

  ASSERT_TRUE(ClickButtonCalling("PlayLevel"));
  ASSERT_TRUE(FramesUntil([&] { return Settled("Level 1"); }, 300)) << Scene();
  game.Frames(60);

  // The pause menu's way back to the map.
  ASSERT_TRUE(ClickButtonCalling("Show"));
  game.Settle();
  ASSERT_TRUE(ClickButtonCalling("ToMap"));
  ASSERT_TRUE(FramesUntil([&] { return Settled("Map"); }, 300)) << Scene();
  EXPECT_NE(game.world.FindObjectOfType<Map::Map>(), nullptr);
}

TEST_F(StartupFlowTest, TheMapLeadsBackToTheMainMenuByItsButtonAndByEscape) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build(5, "Map"));
  game.Frames(30);
  ClickAt(engine::ui::RectTransform::Of(*game.Object("Main menu")).WorldRect());
  ASSERT_TRUE(FramesUntil([&] { return Settled("Main"); }, 300)) << Scene();

  game.Frames(30);
  ASSERT_TRUE(ClickButtonCalling("Play"));
  ASSERT_TRUE(FramesUntil([&] { return Settled("Map"); }, 300))
      << Scene() << " " << (Main::Window::CurrentWindow() ? Main::Window::CurrentWindow()->GetSceneObject().Name() : "-");
  game.Frames(30);
  game.NextFrame("key", "Escape");
  ASSERT_TRUE(FramesUntil([&] { return Settled("Main"); }, 300)) << Scene();
}

}  // namespace

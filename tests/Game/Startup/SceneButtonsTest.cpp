// The scene-switching button and the level UI loader.
#include <gtest/gtest.h>

#include "Game/Level/LevelSceneSwitch.h"
#include "Game/Level/UILoader.h"
#include "Game/Startup/StartupWorld.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "Vantor/Common/UI/SceneSwitchingButton.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

using startuptest::StartupContent;
using startuptest::StartupWorld;
using Vantor::Common::SceneManagement::SceneSwitcher;

// "Play" names its target scene and "Back" leaves it out, which gives the two kinds of button. The
// loader sits under "Holder" so that the test can tell a UI placed beside it from one placed at
// the root or under the loader.
StartupContent SceneButtonsContent() {
  StartupContent content;
  content.Scene("Map", R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Play", "components": [{"type": "Image"}, {"type": "Button"},
                                      {"type": "SceneSwitchingButton", "nextScene": {"sceneName": "Level 1"}}]},
      {"name": "Back", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "SceneSwitchingButton"}]}]}])");
  content.Scene("Level 1", R"([{"name": "Holder", "children": [
      {"name": "Loader", "components": [{"type": "UILoader", "prefabForUi": "ui/Hud"}]}]}])");
  content.templates = R"([{"id": "ui/Hud", "object": {"name": "Hud", "components": [{"type": "Canvas"}]}}])";
  return content;
}

// Goes Map, Level 1, Map, Level 1. An empty target leads to the scene that was left last, so going
// back twice returns to the level instead of running out of history.
TEST(SceneSwitchingButtonTest, APressSwitchesToTheAuthoredSceneAndAnEmptyOneGoesBack) {
  StartupWorld game{SceneButtonsContent()};
  ASSERT_TRUE(game.Build("Map"));
  game.Frames(1);
  game.ComponentOn<engine::ui::Button>("Play")->Press();
  EXPECT_TRUE(SceneSwitcher::IsSwitching());
  game.FramesUntil([] { return !SceneSwitcher::IsSwitching(); });
  EXPECT_EQ(game.world.ActiveScene().Name(), "Level 1");
  // The level's screens go back the same way.
  Level::SwitchScene("");
  game.FramesUntil([] { return !SceneSwitcher::IsSwitching(); });
  EXPECT_EQ(game.world.ActiveScene().Name(), "Map");
  game.Frames(1);
  // Confirms that a button authored without a scene holds no name, so the press below really tests
  // the way back.
  EXPECT_EQ(game.ComponentOn<Vantor::Common::UI::SceneSwitchingButton>("Back")->NextScene().ToString(), std::nullopt);
  game.ComponentOn<engine::ui::Button>("Back")->Press();
  game.FramesUntil([] { return !SceneSwitcher::IsSwitching(); });
  EXPECT_EQ(game.world.ActiveScene().Name(), "Level 1");
}

TEST(UILoaderTest, PlacesTheLevelUiBesideItself) {
  StartupWorld game{SceneButtonsContent()};
  ASSERT_TRUE(game.Build("Level 1"));
  // Building the scene doesn't place the UI yet; it appears with the first frame.
  EXPECT_EQ(game.Object("Hud"), nullptr);
  game.Frames(1);
  engine::SceneObject* hud = game.Object("Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(game.ComponentOn<Level::UILoader>("Loader")->Ui(), hud);
  ASSERT_NE(hud->GetTransform().Parent(), nullptr);
  // The parent is the loader's own parent, which makes the two siblings.
  EXPECT_EQ(hud->GetTransform().Parent()->GetSceneObject().Name(), "Holder");
  game.Frames(5);
  // The level scene has no canvas itself, so the single one is the HUD's, and the further frames
  // have not placed a second copy.
  EXPECT_EQ(game.world.FindObjectsOfType<engine::ui::Canvas>().size(), 1u);
}

}  // namespace

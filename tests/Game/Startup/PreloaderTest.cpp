/*
 * Checks the progress screen through a whole scene switch: hidden at first, shown when the
 * switcher starts, filled to one half by loading and from there to the end by closing. The fixture
 * builds a small world of two scenes and listens to the close handler, noting the fill at each
 * call. The tests then start a switch, step frames and compare the fill, the bar image and the
 * shown state.
 */
#include "Game/Startup/Preloader.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/Startup/StartupWorld.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"

namespace {

using startuptest::StartupContent;
using startuptest::StartupWorld;
using Startup::Preloader;
using Vantor::Common::SceneManagement::SceneSwitcher;

// The bar starts full and the loading text inactive, so the values the tests expect later must
// have been set by the preloader. "Second" has no preloader of its own, so one found there has
// come over from "First".
StartupContent PreloaderContent() {
  StartupContent content;
  content.Scene("First", R"([
    {"id": "preloader", "name": "Preloader",
     "components": [{"type": "Canvas"}, {"type": "Preloader", "progress": "#bar/Image", "text": "#text"}],
     "children": [
       {"id": "bar", "name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [100, 10]},
                                                  {"type": "Image", "imageType": "Filled", "fillAmount": 1}]},
       {"id": "text", "name": "LoadingText", "active": false}]}])");
  content.Scene("Second", R"([{"name": "SecondRoot"}])");
  return content;
}

class PreloaderTest : public ::testing::Test {
 protected:
  PreloaderTest() {
    EXPECT_TRUE(game.Build("First"));
    preloader = Preloader::ExistingInstance();
    // The handler is reached through the class and not through an instance, and the callback
    // captures this fixture. The key is kept so that the destructor can remove the callback before
    // the members it uses are gone.
    closeKey = Preloader::PreloaderCloseHandler().Add([this] { closedAtFill.push_back(preloader->Fill()); });
  }
  ~PreloaderTest() override { Preloader::PreloaderCloseHandler().Remove(closeKey); }
  engine::ui::Image* Bar() const { return game.ComponentOn<engine::ui::Image>("Bar"); }

  StartupWorld game{PreloaderContent()};
  Preloader* preloader = nullptr;
  // One entry for each call of the close handler, so its size also tells how often the screen
  // closed.
  std::vector<float> closedAtFill;
  int closeKey = 0;
};

TEST_F(PreloaderTest, WaitsHiddenUntilASwitchStarts) {
  ASSERT_NE(preloader, nullptr);
  EXPECT_FALSE(preloader->Shown());
  game.Frames(5);
  EXPECT_FALSE(preloader->Shown());
  SceneSwitcher::Instance()->SwitchScene("Second");
  EXPECT_TRUE(preloader->Shown());
}

TEST_F(PreloaderTest, LoadingFillsTheFirstHalfOfTheBar) {
  // Holds the load of "Second" at 0.45, which keeps the bar at a value that can be compared.
  game.slow.slowProgress["Second"] = 0.45f;
  SceneSwitcher::Instance()->SwitchScene("Second");
  // The first progress event, 0.1, comes at once.
  EXPECT_FLOAT_EQ(Bar()->FillAmount(), 0.05f);
  game.FramesUntil([&] { return Bar()->FillAmount() > 0.05f; }, 30);
  // Load progress 0.45 is announced as 0.55 and fills half of that.
  EXPECT_FLOAT_EQ(preloader->Fill(), 0.275f);
  EXPECT_FLOAT_EQ(Bar()->FillAmount(), 0.275f);
}

TEST_F(PreloaderTest, ClosingGoesOnFromHalfInStepsAndThenHides) {
  SceneSwitcher::Instance()->SwitchScene("Second");
  game.FramesUntil([] { return !SceneSwitcher::IsSwitching(); });
  ASSERT_EQ(game.world.ActiveScene().Name(), "Second");
  std::vector<float> fills{preloader->Fill()};
  game.FramesUntil(
      [&] {
        // Notes a fill only when it differs from the last one, so frames without a step leave no
        // duplicates.
        if (preloader->Fill() != fills.back()) fills.push_back(preloader->Fill());
        return !preloader->Shown();
      },
      120);
  // Seven steps of 0.08 lead from 0.5 to 1.06. The raw fill overshoots 1 while the bar image ends
  // at exactly 1.
  const std::vector<float> expected{0.5f, 0.58f, 0.66f, 0.74f, 0.82f, 0.90f, 0.98f, 1.06f};
  ASSERT_EQ(fills.size(), expected.size());
  // Repeated float additions gather small rounding errors, hence the tolerance.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(fills[i], expected[i], 1e-5f) << "step " << i;
  EXPECT_FLOAT_EQ(Bar()->FillAmount(), 1.0f);
  ASSERT_EQ(closedAtFill.size(), 1u);
  EXPECT_GE(closedAtFill[0], 1.0f);
  EXPECT_FALSE(preloader->Shown());
  EXPECT_TRUE(game.Object("LoadingText")->ActiveSelf());
  // It stays for the whole game, hidden until the next switch.
  EXPECT_EQ(Preloader::ExistingInstance(), preloader);
}

TEST_F(PreloaderTest, ASceneChangeWhileHiddenShowsNothing) {
  // Loads the scene directly and not through the switcher, so the scene changes without a switch
  // that the preloader would answer.
  game.world.LoadSceneNow("Second");
  game.Frames(30);
  EXPECT_FALSE(preloader->Shown());
  EXPECT_TRUE(closedAtFill.empty());
}

}  // namespace

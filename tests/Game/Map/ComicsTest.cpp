#include <gtest/gtest.h>

#include <string>

#include "Game/Level/Tooltip.h"
#include "Game/Map/ComicsButton.h"
#include "Game/Map/ComicsWindow.h"
#include "Game/Map/IComics.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/PointerEventData.h"
#include "support/map/MapWorld.h"

namespace {

using Map::ComicsWindow;
using Vantor::Common::Localization::LocalizationManager;

// The shipped map with its two comics: after Level 1 and after Level 16.
struct ComicsWorld {
  ComicsWorld() : game(maptest::MapWorld::ShippedContent{}) {}
  ComicsWindow* Window() const { return game.world.FindObjectOfType<ComicsWindow>(); }
  bool MapShown() const { return game.Any("MapCanvas")->ActiveSelf(); }
  float Seen(const std::string& level) const { return game.Player()->GetPersistentResourceCount("comics" + level); }
  // Seconds of game time at 0.05 s a frame.
  void Seconds(double seconds) { game.Frames(static_cast<int>(seconds / 0.05 + 0.5)); }
  maptest::MapWorld game;
};

TEST(ComicsTest, TheComicOfTheFirstLevelPlaysOnceAfterItStepsItsCaptionsAndGivesTheMapBack) {
  ComicsWorld comics;
  comics.game.Complete("Level 1", 3);
  ASSERT_TRUE(comics.game.Enter());
  comics.game.Frames(1);
  ComicsWindow* window = comics.Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Playing());
  EXPECT_EQ(window->CurrentIndex(), 0);
  EXPECT_FLOAT_EQ(comics.Seen("Level 1"), 1.0f);
  EXPECT_FALSE(comics.MapShown());
  EXPECT_NE(comics.game.world.FindObjectOfType<Map::IComics>(), nullptr) << "the map's music keeps quiet";
  EXPECT_EQ(window->Caption(), LocalizationManager::GetString("comics_arrival_1"));
  // The comic's scene moves the caption on every five seconds and closes after the third.
  comics.Seconds(5.5);
  EXPECT_EQ(window->CaptionIndex(), 1);
  EXPECT_EQ(window->Caption(), LocalizationManager::GetString("comics_arrival_2"));
  comics.Seconds(5.0);
  EXPECT_EQ(window->Caption(), LocalizationManager::GetString("comics_arrival_3"));
  comics.Seconds(5.0);
  EXPECT_FALSE(window->Playing());
  EXPECT_TRUE(comics.MapShown());
  engine::Log::ResetCounters();
  comics.Seconds(1.2);
  EXPECT_EQ(engine::Log::LastMessage(), "PlayMusic mainTheme");
  // The next visit has nothing to show.
  ASSERT_TRUE(comics.game.Enter());
  comics.game.Frames(2);
  EXPECT_FALSE(comics.Window()->Playing());
  EXPECT_TRUE(comics.MapShown());
}

TEST(ComicsTest, ComicsPlayInListOrderOnePerVisitAndNoneBeforeItsLevel) {
  ComicsWorld comics;
  ASSERT_TRUE(comics.game.Enter());
  comics.game.Frames(2);
  EXPECT_FALSE(comics.Window()->Playing()) << "nothing is won yet";
  comics.game.Complete("Level 1", 2);
  comics.game.Complete("Level 16", 1);
  for (const int expected : {0, 1, -1}) {
    ASSERT_TRUE(comics.game.Enter());
    comics.game.Frames(1);
    EXPECT_EQ(comics.Window()->CurrentIndex(), expected);
    if (expected >= 0) comics.Window()->Skip();
    comics.game.Frames(2);
    EXPECT_TRUE(comics.MapShown());
  }
  EXPECT_FLOAT_EQ(comics.Seen("Level 1"), 1.0f);
  EXPECT_FLOAT_EQ(comics.Seen("Level 16"), 1.0f);
}

TEST(ComicsTest, AComicsButtonReplaysItsComicAndNamesWhatItDoes) {
  ComicsWorld comics;
  comics.game.Complete("Level 1", 3);
  comics.game.Player()->SavePersistentResourceCount("comicsLevel 1", 1.0f);
  ASSERT_TRUE(comics.game.Enter());
  comics.game.Frames(2);
  ASSERT_FALSE(comics.Window()->Playing());
  // Only the button of the comic whose level is won is there.
  EXPECT_TRUE(comics.game.Any("Comics 1")->ActiveSelf());
  EXPECT_FALSE(comics.game.Any("Comics 2")->ActiveSelf());
  auto* button = comics.game.ComponentOn<Map::ComicsButton>("Comics 1");
  ASSERT_NE(button, nullptr);
  engine::PointerEventData data;
  button->OnPointerEnter(data);
  auto* tooltip = Level::Tooltip::ExistingInstance();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(tooltip->ShownText(), LocalizationManager::GetString("UI_show_comics"));
  button->OnPointerClick(data);
  comics.game.Frames(1);
  EXPECT_TRUE(comics.Window()->Playing());
  EXPECT_EQ(comics.Window()->CurrentIndex(), 0);
  comics.Window()->Skip();
  // A number that names no comic is ignored.
  comics.Window()->Show(9);
  comics.Window()->Show(-1);
  EXPECT_FALSE(comics.Window()->Playing());
}

}  // namespace

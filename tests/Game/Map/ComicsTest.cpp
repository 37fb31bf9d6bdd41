/*
 * Plays comics on the map: the two of the shipped map, a comic in two parts on a small map, and
 * one held back by the progress screen. A comic is due once its level is won. Entering the map
 * starts the first due comic not yet seen, marks it with the player's persistent resource and
 * hides the map canvas until it ends. Progress therefore has to be set before Enter, and at least
 * one frame must run after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Level/Tooltip.h"
#include "Game/Map/ComicsButton.h"
#include "Game/Map/ComicsWindow.h"
#include "Game/Map/IComics.h"
#include "Game/Startup/Preloader.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/PointerEventData.h"
#include "support/map/MapWorld.h"

namespace {

using Map::ComicsWindow;
using Vantor::Common::Localization::LocalizationManager;

// The shipped map with its two comics: after Level 1 and after Level 24, the last of the campaign.
struct ComicsWorld {
  ComicsWorld() : game(maptest::MapWorld::ShippedContent{}) {}
  // Looks the window up on each call, so that after another Enter a test gets the window of the
  // present visit.
  ComicsWindow* Window() const { return game.world.FindObjectOfType<ComicsWindow>(); }
  bool MapShown() const { return game.Any("MapCanvas")->ActiveSelf(); }
  // The mark of a seen comic is a persistent count under "comics" and its showAfterLevel, such as
  // "comicsLevel 1": 0 before it is shown, 1 after.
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
  // The mark is set while the comic is still playing, so one that is left halfway counts as seen.
  EXPECT_FLOAT_EQ(comics.Seen("Level 1"), 1.0f);
  EXPECT_FALSE(comics.MapShown());
  EXPECT_NE(comics.game.world.FindObjectOfType<Map::IComics>(), nullptr) << "the map's music keeps quiet";
  EXPECT_EQ(window->Caption(), LocalizationManager::GetString("comics_arrival_1"));
  // The comic's scene moves the caption on every five seconds and closes after the third.
  comics.Seconds(5.5);
  // 5.5 s are 110 frames. The extra half second keeps the checks clear of the changes at 5, 10 and
  // 15 s: they fall at 5.5, 10.5 and 15.5 s.
  EXPECT_EQ(window->CaptionIndex(), 1);
  EXPECT_EQ(window->Caption(), LocalizationManager::GetString("comics_arrival_2"));
  comics.Seconds(5.0);
  EXPECT_EQ(window->Caption(), LocalizationManager::GetString("comics_arrival_3"));
  comics.Seconds(5.0);
  EXPECT_FALSE(window->Playing());
  EXPECT_TRUE(comics.MapShown());
  engine::Log::ResetCounters();
  comics.Seconds(1.2);
  // The map's music comes back within 24 frames of the comic's end.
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
  comics.game.Complete("Level 24", 1);
  // Both levels are won before the first of these visits, so the second comic waits only because a
  // visit plays one. The third visit finds both seen, and -1 is the index when nothing plays.
  for (const int expected : {0, 1, -1}) {
    ASSERT_TRUE(comics.game.Enter());
    comics.game.Frames(1);
    EXPECT_EQ(comics.Window()->CurrentIndex(), expected);
    if (expected >= 0) comics.Window()->Skip();
    comics.game.Frames(2);
    EXPECT_TRUE(comics.MapShown());
  }
  EXPECT_FLOAT_EQ(comics.Seen("Level 1"), 1.0f);
  EXPECT_FLOAT_EQ(comics.Seen("Level 24"), 1.0f);
}

TEST(ComicsTest, AComicsButtonReplaysItsComicAndNamesWhatItDoes) {
  ComicsWorld comics;
  comics.game.Complete("Level 1", 3);
  // With the comic marked as seen it does not start on entry, so what plays below can only come
  // from the button.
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

namespace {

// A map of its own: three comics, the second the second part of the first ("Comics5").
const char* kTwoPartAssets = R"([
  {"id": "comics/One", "type": "Map.Comics", "showAfterLevel": "Level 1", "comicsFrames": [{"sprite": "sprites/Locked", "localizationKey": "one"}]},
  {"id": "comics/OneGoesOn", "type": "Map.Comics", "showAfterLevel": "Comics5", "comicsFrames": [{"sprite": "sprites/Stars1"}]},
  {"id": "comics/Two", "type": "Map.Comics", "showAfterLevel": "Level 2", "comicsFrames": [{"sprite": "sprites/Stars2", "localizationKey": "two"}]}])";
// The order in comicses gives the indices 0, 1 and 2 that the test reads. The window component
// sits outside the inactive Content, so it can run before any comic is shown.
const char* kTwoPartMap = R"(
  {"id": "mapCanvas", "name": "MapCanvas", "components": [{"type": "Canvas"}]},
  {"id": "comicsWindow", "name": "Comics", "components": [{"type": "Canvas"}, {"type": "RectTransform"},
     {"type": "ComicsWindow", "comicses": ["comics/One", "comics/OneGoesOn", "comics/Two"], "mapCanvas": "#mapCanvas",
      "comicsImage": "#picture/Image"}],
   "children": [{"name": "Content", "active": false, "components": [{"type": "RectTransform"}], "children": [
     {"id": "picture", "name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";

TEST(ComicsTwoPartTest, AComicInTwoPartsGoesOnWithItsSecondPartAtOnceAndEachPartPlaysOnce) {
  maptest::MapWorld game(kTwoPartMap, kTwoPartAssets);
  game.Complete("Level 1", 3);
  game.Complete("Level 2", 3);
  ASSERT_TRUE(game.Enter());
  game.Frames(1);
  auto* window = game.world.FindObjectOfType<ComicsWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurrentIndex(), 0);
  EXPECT_FALSE(game.Any("MapCanvas")->ActiveSelf());
  window->Skip();
  // No frame has run since Skip: the same call ends the first part and starts the second.
  EXPECT_EQ(window->CurrentIndex(), 1) << "the second part follows at once";
  // The second part has a mark of its own, made from its showAfterLevel "Comics5", apart from the
  // first part's "comicsLevel 1".
  EXPECT_FLOAT_EQ(game.Player()->GetPersistentResourceCount("comicsComics5"), 1.0f);
  EXPECT_EQ(window->Caption(), "") << "a picture without words";
  window->Skip();
  game.Frames(2);
  EXPECT_FALSE(window->Playing()) << "one comic a visit: the next waits for the next visit";
  EXPECT_TRUE(game.Any("MapCanvas")->ActiveSelf());
  // Level 2 was won before the first visit, so nothing new is completed here; a second entry is
  // all the last comic was waiting for.
  ASSERT_TRUE(game.Enter());
  game.Frames(1);
  window = game.world.FindObjectOfType<ComicsWindow>();
  EXPECT_EQ(window->CurrentIndex(), 2);
  window->Skip();
  // Replaying the first part does not bring the second along again.
  window->Show(0);
  // Both parts are marked as seen by now, and this Skip ends the playing instead of going on to
  // index 1.
  window->Skip();
  EXPECT_FALSE(window->Playing());
}

}  // namespace

namespace {

// Back from a level the progress screen is still up: the comic waits until it has gone.
TEST(ComicsProgressScreenTest, ThePendingComicWaitsForTheProgressScreenToClose) {
  ComicsWorld comics;
  comics.game.Complete("Level 1", 3);
  // The preloader has to exist before the event is sent and be visible before Enter; otherwise the
  // comic would start in the first frames of the visit.
  auto* preloader = comics.game.world.CreateObject("Preloader")->AddComponent<Startup::Preloader>();
  ASSERT_NE(preloader, nullptr);
  Vantor::Common::SceneManagement::SceneSwitcherEvent started(
      Vantor::Common::SceneManagement::SceneSwitcherEventType::SceneSwitchingStarted, 1.0f);
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(started);
  ASSERT_TRUE(Startup::Preloader::Visible());
  ASSERT_TRUE(comics.game.Enter());
  comics.game.Frames(2);
  ASSERT_NE(comics.Window(), nullptr);
  EXPECT_FALSE(comics.Window()->Playing());
  // The comic is already chosen and kept as pending, though it neither plays nor carries its mark.
  EXPECT_NE(comics.Window()->PendingComics(), nullptr);
  EXPECT_FLOAT_EQ(comics.Seen("Level 1"), 0.0f) << "not seen before it shows";
  Vantor::Common::SceneManagement::SceneSwitcherEvent complete(
      Vantor::Common::SceneManagement::SceneSwitcherEventType::SceneSwitchingComplete, 1.0f);
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(complete);
  // These 30 frames give the screen time to go. The comic then starts by itself, without another
  // Enter.
  comics.Seconds(1.5);
  EXPECT_FALSE(Startup::Preloader::Visible());
  EXPECT_TRUE(comics.Window()->Playing());
  EXPECT_FLOAT_EQ(comics.Seen("Level 1"), 1.0f);
}

}  // namespace

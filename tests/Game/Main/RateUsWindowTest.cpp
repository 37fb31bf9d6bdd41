#include "Game/Main/RateUsWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Main/IAnalyticsService.h"
#include "Game/Main/MenuWorld.h"
#include "Game/Map/LevelUnlockEvent.h"
#include "Vantor/Common/Events/EventManager.h"
#include "engine/UrlOpener.h"

namespace {

using menutest::MenuWorld;
using menutest::SmallContent;
using Main::RateUsWindow;

class RecordingOpener : public engine::UrlOpener::Handler {
 public:
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class RecordingAnalytics : public Main::IAnalyticsService {
 public:
  void SendEvent(const std::string& eventId) override { sent.push_back(eventId); }
  std::vector<std::string> sent;
};

// The desktop address is the one that varies, because it is the one Rate opens in these tests; the
// other two stay fixed.
std::string Scene(const std::string& desktopUrl) {
  return R"([{"id": "rate", "name": "RateUs", "components": [{"type": "RateUsWindow", "window": "#box",
      "rateEvent": "rated_the_game", "androidUrl": "market://details?id=kestra",
      "iOSUrl": "itms-apps://apps.example/kestra", "desktopUrl": ")" + desktopUrl + R"("}],
    "children": [{"id": "box", "name": "Box", "active": false}]}])";
}

// The opener and the analytics service are registered globally by address. Both members exist
// before the constructor body runs, and the destructor body takes them out again before they are
// destroyed, so no pointer to a dead recorder stays behind for the next test.
class RateUsWindowTest : public ::testing::Test {
 protected:
  RateUsWindowTest() {
    engine::UrlOpener::SetHandler(&opener);
    Main::Analytics::SetService(&analytics);
  }
  ~RateUsWindowTest() override {
    engine::UrlOpener::SetHandler(nullptr);
    Main::Analytics::SetService(nullptr);
  }
  // A run of the map scene with the player's counters as given (Level 7 complete or not).
  RateUsWindow* Run(MenuWorld& game, bool level7Complete, float showedAfter7, float rated, float passLevels) {
    // The counters have to be written before Build, since the window has already decided whether
    // to show by the time Build returns.
    game.Prepare({"Ann"});
    auto* player = MenuWorld::Player();
    player->GetLevelResult("Level 7").SetComplete(level7Complete);
    player->SavePersistentResourceCount(RateUsWindow::ShowedAfter7Key, showedAfter7);
    player->SavePersistentResourceCount(RateUsWindow::RatedKey, rated);
    player->SavePersistentResourceCount(RateUsWindow::PassLevelsKey, passLevels);
    // This is EXPECT_TRUE because the ASSERT macros return without a value and do not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(game.Build(3));
    return game.Component<RateUsWindow>("RateUs");
  }
  static float Counter(std::string_view key) { return MenuWorld::Player()->GetPersistentResourceCount(key); }

  SmallContent content{Scene("https://store.example/kestra")};
  RecordingOpener opener;
  RecordingAnalytics analytics;
};

TEST_F(RateUsWindowTest, ThePromptComesTheFirstTimeAfterLevelSevenIsComplete) {
  MenuWorld game({}, content.Path());
  // Four passed levels are fewer than the period of ten, yet the prompt shows: the first showing
  // depends on Level 7 and its own flag. Showing also clears the count.
  RateUsWindow* rate = Run(game, true, 0, 0, 4);
  EXPECT_TRUE(rate->IsShown());
  EXPECT_EQ(Counter(RateUsWindow::ShowedAfter7Key), 1.0f);
  EXPECT_EQ(Counter(RateUsWindow::PassLevelsKey), 0.0f);
}

TEST_F(RateUsWindowTest, NoPromptBeforeLevelSeven) {
  MenuWorld game({}, content.Path());
  RateUsWindow* rate = Run(game, false, 0, 0, 0);
  EXPECT_FALSE(rate->IsShown());
  EXPECT_EQ(Counter(RateUsWindow::ShowedAfter7Key), 0.0f);
  // Completing it and unlocking the next level brings the prompt.
  MenuWorld::Player()->GetLevelResult("Level 7").SetComplete(true);
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(Map::LevelUnlockEvent(Map::LevelUnlockEventType::Unlocked));
  EXPECT_TRUE(rate->IsShown());
}

TEST_F(RateUsWindowTest, RatingOpensTheStorePageAndReportsIt) {
  MenuWorld game({}, content.Path());
  RateUsWindow* rate = Run(game, true, 0, 0, 0);
  rate->Rate();
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://store.example/kestra"}));
  EXPECT_EQ(analytics.sent, (std::vector<std::string>{"rated_the_game"}));
  EXPECT_EQ(Counter(RateUsWindow::RatedKey), 1.0f);
  EXPECT_FALSE(rate->IsShown());
}

TEST_F(RateUsWindowTest, AfterTheFirstPromptItComesBackEveryPeriodOfLevelsUntilRated) {
  struct Case {
    float rated;
    float passLevels;
    bool shown;
  };
  // All cases start with the first prompt already shown. A count of 9 is one short, 10 reaches the
  // period, and 14 shows too and drops to 0, with no remainder of 4 carried over. Once rated, a
  // count of 10 shows nothing and stays as it is.
  for (const Case& c : {Case{0, 9, false}, Case{0, 10, true}, Case{0, 14, true}, Case{1, 10, false}}) {
    MenuWorld game({}, content.Path());
    RateUsWindow* rate = Run(game, true, 1, c.rated, c.passLevels);
    EXPECT_EQ(rate->IsShown(), c.shown) << c.rated << " " << c.passLevels;
    EXPECT_EQ(Counter(RateUsWindow::PassLevelsKey), c.shown ? 0.0f : c.passLevels);
  }
}

TEST_F(RateUsWindowTest, UnlockedLevelsCountTowardsTheNextPrompt) {
  MenuWorld game({}, content.Path());
  RateUsWindow* rate = Run(game, true, 1, 0, 0);
  // Each unlock adds one, so ten events bring the count to 10. Reaching the period this way does
  // not open the window.
  for (int i = 0; i < RateUsWindow::PERIOD; ++i) {
    Vantor::Common::Events::EventManager::Instance()->DispatchEvent(Map::LevelUnlockEvent(Map::LevelUnlockEventType::Unlocked));
  }
  EXPECT_EQ(Counter(RateUsWindow::PassLevelsKey), 10.0f);
  EXPECT_FALSE(rate->IsShown());  // shown the next time the map starts
}

TEST(RateUsWindowAddressTest, AnAddressOfAnotherSchemeIsRefusedAndNotCountedAsRated) {
  SmallContent content(Scene("http://store.example/kestra"));
  RecordingOpener opener;
  engine::UrlOpener::SetHandler(&opener);
  {
    // The inner block ends the world before the handler is removed and the opener goes out of
    // scope.
    MenuWorld game({}, content.Path());
    game.Prepare({"Ann"});
    MenuWorld::Player()->GetLevelResult("Level 7").SetComplete(true);
    ASSERT_TRUE(game.Build(3));
    game.Component<RateUsWindow>("RateUs")->Rate();
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(MenuWorld::Player()->GetPersistentResourceCount(RateUsWindow::RatedKey), 0.0f);
  }
  engine::UrlOpener::SetHandler(nullptr);
}

}  // namespace

// The shipped shop on the shipped map: buying and wearing items with the money of the profile, the
// set counters and abilities, the paper doll, the reached set bonuses, and the profile file after it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Meta/EquipButton.h"
#include "Game/Meta/EquipItem.h"
#include "Game/Meta/MetaAbility.h"
#include "Game/Meta/MetaAbilityController.h"
#include "Game/Meta/Shop.h"
#include "Game/Meta/ShopWindow.h"
#include "Game/Meta/TutorialInMeta.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SceneLookups.h"

namespace {

using Meta::EquipItem;
using Meta::ShopWindow;

// The tests run on the content folder of the source tree, so item names, prices and bonus steps in
// them must follow that content: a new price for SpeedHelmet changes the sums below.
const std::filesystem::path kShopContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// Gives each test its own world and player. A test first sets the money, then opens the shop, then
// buys through the same buttons a player presses, and reads the outcome from the profile, the
// paper doll or the ability icons.
class ShopTest : public ::testing::Test {
 protected:
  ShopTest() : run(kShopContent, 1, 0.05) {}

  // Sets the amount outright and does not add to it, so it can also lower the money in the middle
  // of a test.
  void Money(int money) { run.Player()->SavePersistentResourceCount("Money", static_cast<float>(money)); }
  // Money, set counters, ability counters and the marks of bought items all live in the same store
  // of persistent resources, so one getter serves for all of them.
  float Counter(const std::string& name) const { return run.Player()->GetPersistentResourceCount(name); }
  // Enters the map and opens the shop screen, as its button does; the groups load two frames later.
  void OpenShop() {
    // ASSERT leaves only this helper when the scene fails to load. The calling test still goes on
    // to its next line.
    ASSERT_TRUE(run.world.LoadSceneNow("Map")) << run.database.Errors().Text();
    run.Frames(1);
    // The screen starts switched off, so it is looked up with a search that also finds inactive
    // objects.
    testsupport::FindAny(run.world, "Shop screen")->SetActive(true);
    run.Frames(4);
  }
  // Dereferences the lookup, so the map must be loaded before this is called.
  ShopWindow& Window() const { return *testsupport::ComponentOnAny<ShopWindow>(run.world, "Shop"); }
  EquipItem* Item(const std::string& name) const { return run.database.Find<EquipItem>("equipment/" + name); }
  // Clicks the item's shop button, then the panel's buy-or-wear button.
  void BuyOrWear(const std::string& name) {
    // Pressing the item's button selects it and opens the panel. The panel's single button then
    // buys an item not yet owned, or just puts on one that is, so the same helper serves both
    // cases.
    testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Button " + name)->Press();
    ASSERT_TRUE(Window().IsOpen());
    Window().button->Press();
    run.Frames(1);
  }
  bool DollShows(const std::string& piece) const { return testsupport::FindAny(run.world, "Doll" + piece)->ActiveSelf(); }
  // A part with nothing on it has no entry in the map, and the result is then an empty text. Tests
  // can compare names without asking first whether the part is in use.
  std::string Worn(Profile::EquipPart part) const {
    const auto& equip = run.Player()->Equip();
    const auto found = equip.find(part);
    return found == equip.end() ? "" : found->second;
  }

  gameleveltest::GameLevelWorld run;
};

TEST_F(ShopTest, BuyingPaysTheMoneyMarksTheItemBoughtWearsItAndReachesTheFile) {
  Money(150);
  OpenShop();
  // With no helmet worn the doll shows a placeholder piece, which has to give way to the real one
  // after the purchase.
  EXPECT_TRUE(DollShows("EmptyHelmet"));
  BuyOrWear("SpeedHelmet");
  EXPECT_FALSE(Window().IsOpen());
  // The helmet costs 40: 150 - 40 = 110.
  EXPECT_FLOAT_EQ(Counter("Money"), 110.0f);
  EXPECT_TRUE(Item("SpeedHelmet")->IsBought());
  EXPECT_EQ(Worn(Profile::EquipPart::Helmet), "SpeedHelmet");
  EXPECT_FLOAT_EQ(Counter("Speed"), 1.0f);
  EXPECT_TRUE(DollShows("SpeedHelmet"));
  EXPECT_FALSE(DollShows("EmptyHelmet"));
  EXPECT_EQ(testsupport::ComponentOnAny<engine::ui::Text>(run.world, "moneyText")->GetText(), "110");

  // The purchase was saved: a fresh read of the player's file holds it.
  auto* store = Vantor::Common::Profiles::ProfileManager::Instance();
  store->SetActiveProfile<Profile::KestraPlayerProfile>(run.Player()->PlayerName());
  EXPECT_FLOAT_EQ(Counter("Money"), 110.0f);
  // A bought item is remembered as a count of 1 under its own name.
  EXPECT_FLOAT_EQ(Counter("SpeedHelmet"), 1.0f);
  EXPECT_EQ(Worn(Profile::EquipPart::Helmet), "SpeedHelmet");
}

TEST_F(ShopTest, WithoutEnoughMoneyTheButtonIsOffAndAPressChangesNothing) {
  // One short of the price of 40, the closest amount that must still be refused.
  Money(39);
  OpenShop();
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Button SpeedHelmet")->Press();
  EXPECT_FALSE(Window().button->Interactable());
  // Calls the window directly, past the disabled button, so the window has to check the money
  // itself.
  Window().Press();  // however the press comes
  EXPECT_FLOAT_EQ(Counter("Money"), 39.0f);
  EXPECT_FALSE(Item("SpeedHelmet")->IsBought());
  EXPECT_EQ(Worn(Profile::EquipPart::Helmet), "");
}

TEST_F(ShopTest, APurchaseReadsTheMoneyAgainWhenPressedSoNothingIsBoughtTwiceOrOnCredit) {
  Money(60);
  OpenShop();
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Button SpeedHelmet")->Press();
  ASSERT_TRUE(Window().button->Interactable());
  // 60 was enough when the panel opened and 20 is not. No frame runs before the press, so the
  // panel has had no chance to refresh, and only a new reading of the profile can refuse the
  // purchase.
  Money(20);  // spent meanwhile, while the panel still shows the older figure
  Window().Press();
  EXPECT_FLOAT_EQ(Counter("Money"), 20.0f);
  EXPECT_FALSE(Item("SpeedHelmet")->IsBought());
}

TEST_F(ShopTest, WearingAnotherItemOfThePartTakesTheFirstOffWithItsAbility) {
  Money(500);
  OpenShop();
  BuyOrWear("LuckyHelmet");
  // An item raises two counters, one for its set and one for its own ability. Both must drop again
  // when another item takes its place.
  EXPECT_FLOAT_EQ(Counter("Lucky"), 1.0f);
  EXPECT_FLOAT_EQ(Counter("LuckyCD"), 1.0f);
  BuyOrWear("MagicHelmet");
  EXPECT_FLOAT_EQ(Counter("Lucky"), 0.0f);
  EXPECT_FLOAT_EQ(Counter("LuckyCD"), 0.0f);
  EXPECT_FLOAT_EQ(Counter("Magic"), 1.0f);
  EXPECT_FLOAT_EQ(Counter("CD_Bonus"), 1.0f);
  // LuckyHelmet costs 70 and MagicHelmet 80, which leaves 350. Taking the first one off gives no
  // money back.
  EXPECT_FLOAT_EQ(Counter("Money"), 500.0f - 70.0f - 80.0f);
  // Wearing the bought one again costs nothing.
  BuyOrWear("LuckyHelmet");
  EXPECT_FLOAT_EQ(Counter("Money"), 350.0f);
  EXPECT_EQ(Worn(Profile::EquipPart::Helmet), "LuckyHelmet");
  EXPECT_FLOAT_EQ(Counter("Lucky"), 1.0f);
  EXPECT_FLOAT_EQ(Counter("Magic"), 0.0f);
}

TEST_F(ShopTest, ReenteringTheMapCountsTheWornItemsAgainAndKeepsTheSetBonuses) {
  Money(1000);
  OpenShop();
  // Three items of one set on three different parts, so none replaces another and the counter
  // reaches 3.
  for (const char* item : {"SpeedHelmet", "SpeedBody", "SpeedLegs"}) BuyOrWear(item);
  ASSERT_FLOAT_EQ(Counter("Speed"), 3.0f);
  // Each visit loads the map anew. If the worn items were added on top of the stored counter, it
  // would read 6 after the first visit and 9 after the second.
  for (int visit = 0; visit < 2; ++visit) {
    OpenShop();
    EXPECT_FLOAT_EQ(Counter("Speed"), 3.0f) << visit;
    EXPECT_TRUE(testsupport::ComponentOnAny<Meta::EquipButton>(run.world, "Button SpeedBody")->SelectorShown());
  }
}

TEST_F(ShopTest, AVisitOfTheMapWithoutOpeningTheShopKeepsTheCountersToo) {
  Money(1000);
  OpenShop();
  for (const char* item : {"WorkHelmet", "WorkBody", "WorkLegs", "WorkLeftHand"}) BuyOrWear(item);
  ASSERT_FLOAT_EQ(Counter("Work"), 4.0f);
  // Loads the map and leaves the shop screen off, so the counters must hold without the item
  // groups on that screen having started.
  ASSERT_TRUE(run.world.LoadSceneNow("Map"));
  run.Frames(5);
  EXPECT_FLOAT_EQ(Counter("Work"), 4.0f);
  // Opening the shop later shows the set bonuses reached.
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Shop button")->Press();
  run.Frames(1);
  auto* controller = testsupport::ComponentOnAny<Meta::MetaAbilityController>(run.world, "Shop");
  ASSERT_NE(controller, nullptr);
  // The groups start only once the screen is on, and the controller must have heard from all five
  // before the bonuses can be trusted to be shown.
  EXPECT_EQ(controller->initedGroups, 5);
  EXPECT_TRUE(testsupport::FindAny(run.world, "Shop screen")->ActiveSelf());
  // Four items of the set reach these two bonuses, while ResetCooldowns stays off.
  EXPECT_TRUE(testsupport::FindAny(run.world, "Ability CheapBuild")->ActiveSelf());
  EXPECT_TRUE(testsupport::FindAny(run.world, "Ability FreezeGoods")->ActiveSelf());
  EXPECT_FALSE(testsupport::FindAny(run.world, "Ability ResetCooldowns")->ActiveSelf());
}

TEST_F(ShopTest, OpenedByItsButtonTheShopShowsEveryReachedStepOfAFullSet) {
  Money(1000);
  ASSERT_TRUE(run.world.LoadSceneNow("Map"));
  run.Frames(5);
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Shop button")->Press();
  run.Frames(3);
  // All five parts of one set, each on a different part of the body, so the counter can reach
  // every step.
  for (const char* item : {"SpeedHelmet", "SpeedRightHand", "SpeedLeftHand", "SpeedBody", "SpeedLegs"}) BuyOrWear(item);
  for (const char* bonus : {"HasteRun", "SlowTime", "Rewind"}) {
    EXPECT_TRUE(testsupport::FindAny(run.world, std::string("Ability ") + bonus)->ActiveSelf()) << bonus;
  }
  // A bonus of the Work set, of which nothing is worn, must stay hidden.
  EXPECT_FALSE(testsupport::FindAny(run.world, "Ability CheapBuild")->ActiveSelf());
}

TEST_F(ShopTest, FourLuckyItemsReachTheThreeAndFourItemBonusesButNotTheFullSet) {
  Money(1000);
  int fullSets = 0;
  // The handler is static and outlives the test, and the callback refers to the local `fullSets`.
  // It is therefore removed by its key at the end.
  const int key = Meta::MetaAbilityController::SetEquipedHandler.Add([&fullSets] { ++fullSets; });
  OpenShop();
  for (const char* item : {"LuckyHelmet", "LuckyRightHand", "LuckyLeftHand", "LuckyBody"}) BuyOrWear(item);
  const auto shown = [this](const std::string& bonus) {
    return testsupport::FindAny(run.world, "Ability " + bonus)->ActiveSelf();
  };
  EXPECT_TRUE(shown("LuckyCharm"));
  EXPECT_TRUE(shown("Rewind"));
  EXPECT_FALSE(shown("ResetCooldowns"));
  // The event must not fire for the steps at three and four items, only when the fifth completes
  // the set, and then just once.
  EXPECT_EQ(fullSets, 0);
  BuyOrWear("LuckyLegs");
  EXPECT_TRUE(shown("LuckyCharm"));
  EXPECT_TRUE(shown("Rewind"));
  EXPECT_TRUE(shown("ResetCooldowns"));
  EXPECT_EQ(fullSets, 1);
  Meta::MetaAbilityController::SetEquipedHandler.Remove(key);
}


// A new player with the money for the helmet of speed is led through the first purchase: the shop
// button, the helmet, two lines about the item and the sets, and the buy button, which only then
// takes clicks.
TEST_F(ShopTest, TheFirstPurchaseTutorialLeadsFromTheShopButtonToTheBoughtHelmet) {
  Money(150);
  // The value 1 switches tutorials on. It is stored with the money before the map loads, so both
  // are there when the tutorial starts.
  run.Player()->SavePersistentResourceCount("tutorial", 1.0f);
  ASSERT_TRUE(run.world.LoadSceneNow("Map"));
  run.Frames(5);
  // Asks for the whole chain of parents, unlike DollShows, so a step under a hidden canvas does
  // not count as shown.
  auto shown = [&](const std::string& name) { return testsupport::FindAny(run.world, name)->ActiveInHierarchy(); };
  auto* tutorial = testsupport::ComponentOnAny<Meta::TutorialInMeta>(run.world, "Shop");
  ASSERT_TRUE(tutorial->isActive);
  EXPECT_EQ(tutorial->currentStep, 1);
  EXPECT_TRUE(shown("Shop tutorial arrow"));
  EXPECT_TRUE(shown("Shop tutorial"));
  auto* next = testsupport::ComponentOnAny<engine::ui::Image>(run.world, "Next");
  // The sheet must not catch clicks while the player has to press something else. It takes them
  // only during steps 3 and 4, which are text to click through.
  EXPECT_FALSE(next->RaycastTarget());

  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Shop button")->Press();
  run.Frames(3);
  EXPECT_EQ(tutorial->currentStep, 2);
  EXPECT_FALSE(shown("Shop tutorial arrow"));
  EXPECT_TRUE(shown("TutorialPick"));
  // Another item does not move the tutorial on.
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Button WorkHelmet")->Press();
  // Step 2 waits for the tutorial's own item, so choosing a different one leaves the step as it
  // is.
  EXPECT_EQ(tutorial->currentStep, 2);
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Button SpeedHelmet")->Press();
  EXPECT_EQ(tutorial->currentStep, 3);
  EXPECT_TRUE(shown("TutorialItem"));
  EXPECT_TRUE(next->RaycastTarget());
  run.Frames(1);
  // 150 would pay for the helmet, so it is the tutorial that holds the button back here, not the
  // price.
  EXPECT_FALSE(Window().button->Interactable());
  // One click on the sheet is one step.
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Next")->Press();
  EXPECT_EQ(tutorial->currentStep, 4);
  EXPECT_TRUE(shown("TutorialSets"));
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Next")->Press();
  EXPECT_EQ(tutorial->currentStep, 5);
  EXPECT_TRUE(shown("TutorialBuy"));
  // The sheet lets clicks through again, or it would cover the buy button that this step asks for.
  EXPECT_FALSE(next->RaycastTarget());
  ASSERT_TRUE(Window().button->Interactable());
  Window().button->Press();
  run.Frames(1);
  // One past the fifth and last step: the purchase itself ends the tutorial and hides it.
  EXPECT_EQ(tutorial->currentStep, 6);
  EXPECT_TRUE(Item("SpeedHelmet")->IsBought());
  EXPECT_EQ(Worn(Profile::EquipPart::Helmet), "SpeedHelmet");
  EXPECT_FLOAT_EQ(Counter("Money"), 110.0f);
  EXPECT_FALSE(shown("Shop tutorial"));
}

TEST_F(ShopTest, WithTutorialsOffTheShopHasNoTutorial) {
  // Enough money for the helmet but no tutorial value stored, so the missing switch alone keeps
  // the tutorial away.
  Money(150);
  ASSERT_TRUE(run.world.LoadSceneNow("Map"));
  run.Frames(5);
  EXPECT_FALSE(testsupport::ComponentOnAny<Meta::TutorialInMeta>(run.world, "Shop")->isActive);
  EXPECT_FALSE(testsupport::FindAny(run.world, "Shop tutorial")->ActiveInHierarchy());
}

}  // namespace

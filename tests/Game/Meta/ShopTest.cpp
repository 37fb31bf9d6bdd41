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
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/SceneLookups.h"

namespace {

using Meta::EquipItem;
using Meta::ShopWindow;

const std::filesystem::path kShopContent = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

class ShopTest : public ::testing::Test {
 protected:
  ShopTest() : run(kShopContent, 1, 0.05) {}

  void Money(int money) { run.Player()->SavePersistentResourceCount("Money", static_cast<float>(money)); }
  float Counter(const std::string& name) const { return run.Player()->GetPersistentResourceCount(name); }
  // Enters the map and opens the shop screen, as its button does; the groups load two frames later.
  void OpenShop() {
    ASSERT_TRUE(run.world.LoadSceneNow("Map")) << run.database.Errors().Text();
    run.Frames(1);
    testsupport::FindAny(run.world, "Shop screen")->SetActive(true);
    run.Frames(4);
  }
  ShopWindow& Window() const { return *testsupport::ComponentOnAny<ShopWindow>(run.world, "Shop"); }
  EquipItem* Item(const std::string& name) const { return run.database.Find<EquipItem>("equipment/" + name); }
  // Clicks the item's shop button, then the panel's buy-or-wear button.
  void BuyOrWear(const std::string& name) {
    testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Button " + name)->Press();
    ASSERT_TRUE(Window().IsOpen());
    Window().button->Press();
    run.Frames(1);
  }
  bool DollShows(const std::string& piece) const { return testsupport::FindAny(run.world, "Doll" + piece)->ActiveSelf(); }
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
  EXPECT_TRUE(DollShows("EmptyHelmet"));
  BuyOrWear("SpeedHelmet");
  EXPECT_FALSE(Window().IsOpen());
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
  EXPECT_FLOAT_EQ(Counter("SpeedHelmet"), 1.0f);
  EXPECT_EQ(Worn(Profile::EquipPart::Helmet), "SpeedHelmet");
}

TEST_F(ShopTest, WithoutEnoughMoneyTheButtonIsOffAndAPressChangesNothing) {
  Money(39);
  OpenShop();
  testsupport::ComponentOnAny<engine::ui::Button>(run.world, "Button SpeedHelmet")->Press();
  EXPECT_FALSE(Window().button->Interactable());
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
  Money(20);  // spent meanwhile, while the panel still shows the older figure
  Window().Press();
  EXPECT_FLOAT_EQ(Counter("Money"), 20.0f);
  EXPECT_FALSE(Item("SpeedHelmet")->IsBought());
}

TEST_F(ShopTest, WearingAnotherItemOfThePartTakesTheFirstOffWithItsAbility) {
  Money(500);
  OpenShop();
  BuyOrWear("LuckyHelmet");
  EXPECT_FLOAT_EQ(Counter("Lucky"), 1.0f);
  EXPECT_FLOAT_EQ(Counter("LuckyCD"), 1.0f);
  BuyOrWear("MagicHelmet");
  EXPECT_FLOAT_EQ(Counter("Lucky"), 0.0f);
  EXPECT_FLOAT_EQ(Counter("LuckyCD"), 0.0f);
  EXPECT_FLOAT_EQ(Counter("Magic"), 1.0f);
  EXPECT_FLOAT_EQ(Counter("CD_Bonus"), 1.0f);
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
  for (const char* item : {"SpeedHelmet", "SpeedBody", "SpeedLegs"}) BuyOrWear(item);
  ASSERT_FLOAT_EQ(Counter("Speed"), 3.0f);
  for (int visit = 0; visit < 2; ++visit) {
    OpenShop();
    EXPECT_FLOAT_EQ(Counter("Speed"), 3.0f) << visit;
    EXPECT_TRUE(testsupport::ComponentOnAny<Meta::EquipButton>(run.world, "Button SpeedBody")->SelectorShown());
  }
}

TEST_F(ShopTest, FourLuckyItemsReachTheThreeAndFourItemBonusesButNotTheFullSet) {
  Money(1000);
  int fullSets = 0;
  const int key = Meta::MetaAbilityController::SetEquipedHandler.Add([&fullSets] { ++fullSets; });
  OpenShop();
  for (const char* item : {"LuckyHelmet", "LuckyRightHand", "LuckyLeftHand", "LuckyBody"}) BuyOrWear(item);
  const auto shown = [this](const std::string& bonus) {
    return testsupport::FindAny(run.world, "Ability " + bonus)->ActiveSelf();
  };
  EXPECT_TRUE(shown("LuckyCharm"));
  EXPECT_TRUE(shown("Rewind"));
  EXPECT_FALSE(shown("ResetCooldowns"));
  EXPECT_EQ(fullSets, 0);
  BuyOrWear("LuckyLegs");
  EXPECT_TRUE(shown("ResetCooldowns"));
  EXPECT_EQ(fullSets, 1);
  Meta::MetaAbilityController::SetEquipedHandler.Remove(key);
}

}  // namespace

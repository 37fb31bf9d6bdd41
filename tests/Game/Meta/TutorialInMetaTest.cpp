// The first-purchase tutorial of the shop, on a small scene of its own.

#include "Game/Meta/TutorialInMeta.h"

#include <gtest/gtest.h>

#include "Game/Level/GameLevelWorld.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "support/SceneLookups.h"

namespace {

// A single item for 40, so that 50 lets the tutorial begin and 39 does not.
const char* kTutorialInMetaAssets = R"([
  {"id": "equipment/First", "type": "EquipItem", "name": "SpeedHelmet", "Set": "Speed", "Part": "Helmet", "Price": 40}
])";

// Puts the scene text together. The loop writes five arrows with ids arrow1 to arrow5, with a
// comma before each one but the first, and the tutorial refers to them by "#" and id.
// "#buy/Button" points at the Button component on that object, not at the object itself.
std::string TutorialInMetaScene() {
  std::string arrows;
  for (int i = 1; i <= 5; ++i) arrows += std::string(i > 1 ? ", " : "") + R"({"id": "arrow)" + std::to_string(i) + R"(", "name": "Arrow )" + std::to_string(i) + R"("})";
  return R"([
    {"id": "regular", "name": "Regular"}, {"id": "tutorial", "name": "Tutorial canvas", "children": [)" + arrows + R"(]},
    {"id": "dialog", "name": "Dialog", "active": false},
    {"id": "buy", "name": "Buy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Shop tutorial", "components": [{"type": "TutorialInMeta", "firstItem": "equipment/First",
      "arrows": ["#arrow1", "#arrow2", "#arrow3", "#arrow4", "#arrow5"], "buyButton": "#buy/Button",
      "regularCanvas": "#regular", "tutorialCanvas": "#tutorial", "dialog": "#dialog"}]}])";
}

class TutorialInMetaTest : public ::testing::Test {
 protected:
  // Takes the money and the tutorial switch as parameters and stores them before the scene is
  // built, because the tutorial decides at its start whether to run. The world is created here and
  // not in a constructor, so nothing may use `run` before this call.
  void Build(float money, float tutorial) {
    leveltest::LevelContent content;
    content.assets = kTutorialInMetaAssets;
    content.objects = TutorialInMetaScene();
    run = std::make_unique<gameleveltest::GameLevelWorld>(content, 1, 0.05);
    run->Player()->SavePersistentResourceCount("Money", money);
    run->Player()->SavePersistentResourceCount("tutorial", tutorial);
    ASSERT_TRUE(run->Build()) << run->database.Errors().Text();
    run->Frames(3);
  }
  Meta::TutorialInMeta& Tutorial() const { return *testsupport::ComponentOnAny<Meta::TutorialInMeta>(run->world, "Shop tutorial"); }
  bool Shown(const std::string& name) const { return testsupport::FindAny(run->world, name)->ActiveSelf(); }

  std::unique_ptr<gameleveltest::GameLevelWorld> run;
};

// NextStep(n) reports that step n is done. It moves on only if n is the current step, so a late or
// early report changes nothing.
TEST_F(TutorialInMetaTest, LeadsStepByStepToTheBuyButtonAndIgnoresStepsOutOfTurn) {
  Build(50, 1);
  ASSERT_TRUE(Tutorial().IsActive());
  EXPECT_FALSE(Shown("Regular"));
  EXPECT_TRUE(Shown("Dialog"));
  EXPECT_TRUE(Shown("Arrow 1"));
  EXPECT_EQ(Tutorial().currentStep, 1);
  Tutorial().NextStep(3);  // not the step it is at
  EXPECT_EQ(Tutorial().currentStep, 1);
  Tutorial().NextStep(1);
  EXPECT_FALSE(Shown("Dialog"));
  EXPECT_TRUE(Shown("Arrow 2"));
  EXPECT_FALSE(Shown("Arrow 1"));
  Tutorial().NextStep(2);
  Tutorial().NextStep(3);
  // Now at step 4, where the buy button is still held back. Finishing this step releases it.
  EXPECT_FALSE(testsupport::ComponentOnAny<engine::ui::Button>(run->world, "Buy")->Interactable());
  Tutorial().NextStep(4);
  EXPECT_TRUE(testsupport::ComponentOnAny<engine::ui::Button>(run->world, "Buy")->Interactable());
  Tutorial().NextStep(5);
  // Finishing the fifth step gives the screen back to the regular canvas.
  EXPECT_TRUE(Shown("Regular"));
  EXPECT_FALSE(Shown("Tutorial canvas"));
}

TEST_F(TutorialInMetaTest, StaysAwayWithoutTheMoneyForTheFirstItem) {
  // One below the price of 40, with the tutorial switched on, so the money alone decides.
  Build(39, 1);
  EXPECT_FALSE(Tutorial().IsActive());
  EXPECT_TRUE(Shown("Regular"));
  EXPECT_FALSE(Shown("Tutorial canvas"));
}

}  // namespace

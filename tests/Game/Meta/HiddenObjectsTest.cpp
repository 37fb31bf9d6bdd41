#include <gtest/gtest.h>

#include <string>

#include "Game/Level/KestraLevel.h"
#include "Game/Level/LevelMenu.h"
#include "Game/Meta/HiddenObjectCounter.h"
#include "Game/Meta/HiddenObjectLabel.h"
#include "Game/Meta/HiddenObjectWindow.h"
#include "Game/Meta/MetaObject.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "../Level/StoryWorld.h"
#include "support/map/MapWorld.h"

namespace {

using Meta::MetaObject;

// A level numbered `levelNum` (a bonus level when asked) with the level UI, its pause menu's
// hidden-object line, and the shipped hidden object at (2, -1), unless `withObject` is false.
std::string HiddenObjectsAssets(const std::string& levelNum, bool isBonus) {
  return R"(
    {"id": "test/End", "type": "LevelTrigger", "eventType": "LevelFailed"},
    {"id": "test/Level", "type": "KestraLevelConfig", "levelNum": ")" + levelNum + R"(", "threeStarsTime": 60,
     "twoStarsTime": 90, "oneStarTime": 120, "isBonus": )" + (isBonus ? "true" : "false") + R"(,
     "levelEndTrigger": "test/End"})";
}
std::string HiddenObjectsObjects(bool withObject) {
  std::string objects = R"({"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "test/Level"}]})";
  if (withObject) objects += R"(, {"id": "owl", "name": "Owl", "template": "meta/HiddenObject", "position": [2, -1]})";
  return objects;
}

struct HiddenObjectsWorld : storytest::StoryWorld {
  explicit HiddenObjectsWorld(const std::string& levelNum = "7", bool isBonus = false, bool withObject = true)
      : StoryWorld(false, HiddenObjectsAssets(levelNum, isBonus), HiddenObjectsObjects(withObject)) {}
  bool Open() {
    if (!Build("Test")) return false;
    // The level starts a second after it opens when it has no start trigger.
    Frames(30);
    return Vantor::Game::Level::Level::ExistingInstance() && Vantor::Game::Level::Level::ExistingInstance()->Started();
  }
  MetaObject* Object() const { return world.FindObjectOfType<MetaObject>(); }
  void ClickWorld(engine::Vector2 point) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint({point.x, point.y, 0.0f});
    Click({screen.x, screen.y});
  }
  float Count(const std::string& name) const { return Player()->GetPersistentResourceCount(name); }
};

TEST(HiddenObjectsTest, AClickFindsTheLevelsObjectPaysTenAndSlidesInTheNoticeWithTheNewTotal) {
  HiddenObjectsWorld game;
  game.StartPlayer();
  game.Player()->SavePersistentResourceCount("HiddenObject2", 1.0f);
  game.Player()->SavePersistentResourceCount("Money", 5.0f);
  ASSERT_TRUE(game.Open());
  MetaObject* object = game.Object();
  ASSERT_NE(object, nullptr);
  ASSERT_NE(object->ObjectResource(), nullptr);
  EXPECT_EQ(object->ObjectResource()->Name(), "HiddenObject7");
  int raised = -1;
  const int key = MetaObject::HiddenObjectFoundHandler.Add([&](int count) { raised = count; });
  game.ClickWorld({2.0f, -1.0f});
  MetaObject::HiddenObjectFoundHandler.Remove(key);
  EXPECT_EQ(raised, 2);
  EXPECT_FLOAT_EQ(game.Count("HiddenObject7"), 1.0f);
  EXPECT_FLOAT_EQ(game.Count("Money"), 15.0f);
  game.Frames(2);
  EXPECT_EQ(game.Object(), nullptr) << "a found object leaves the level";
  // The notice has come in from the left edge and shows the family's total.
  auto* notice = game.world.FindObjectOfType<Meta::HiddenObjectWindow>();
  ASSERT_NE(notice, nullptr);
  EXPECT_GT(engine::ui::RectTransform::Of(notice->GetSceneObject()).AnchoredPosition().x, Meta::HiddenObjectWindow::HiddenX);
  auto* counter = notice->GetSceneObject().GetComponentInChildren<Meta::HiddenObjectCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetSceneObject().GetComponent<engine::ui::Text>()->GetText(), "2/50");
  // A second click where it lay finds nothing more.
  game.ClickWorld({2.0f, -1.0f});
  EXPECT_FLOAT_EQ(game.Count("HiddenObject7"), 1.0f);
  EXPECT_FLOAT_EQ(game.Count("Money"), 15.0f);
}

// Found objects of the family before this one, and whether this find wins HIDDEN_OBJECTS_10.
struct HiddenObjectsAchievementCase {
  int before;
  bool won;
};

class HiddenObjectsAchievementTest : public ::testing::TestWithParam<HiddenObjectsAchievementCase> {};

TEST_P(HiddenObjectsAchievementTest, TheAchievementIsWonByTheTenthObjectOfTheFamilyOnly) {
  HiddenObjectsWorld game;
  game.StartPlayer();
  for (int i = 0; i < GetParam().before; ++i) game.Player()->SavePersistentResourceCount("HiddenObject" + std::to_string(20 + i), 1.0f);
  // Counters of another family do not count towards this one.
  game.Player()->SavePersistentResourceCount("Relic3", 4.0f);
  ASSERT_TRUE(game.Open());
  const float moneyBefore = game.Count("Money");
  game.ClickWorld({2.0f, -1.0f});
  EXPECT_EQ(game.Player()->IsAchievementComplete(Meta::Achievements::HIDDEN_OBJECTS_10), GetParam().won);
  EXPECT_EQ(game.Player()->GetPersistentResourcesCount("HiddenObject"), GetParam().before + 1);
  // The find pays ten; the achievement its own reward on top.
  EXPECT_GE(game.Count("Money"), moneyBefore + 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Counts, HiddenObjectsAchievementTest,
                         ::testing::Values(HiddenObjectsAchievementCase{8, false}, HiddenObjectsAchievementCase{9, true},
                                           HiddenObjectsAchievementCase{10, false}));

TEST(HiddenObjectsTest, AnObjectFoundBeforeIsGoneAtTheStartAndANewOneWaitsForTheLevelToStart) {
  {
    HiddenObjectsWorld game;
    game.StartPlayer();
    game.Player()->SavePersistentResourceCount("HiddenObject7", 1.0f);
    ASSERT_TRUE(game.Open());
    EXPECT_EQ(game.Object(), nullptr);
  }
  HiddenObjectsWorld game;
  ASSERT_TRUE(game.Build("Test"));
  game.Frames(2);
  MetaObject* object = game.Object();
  ASSERT_NE(object, nullptr);
  ASSERT_FALSE(Vantor::Game::Level::Level::ExistingInstance()->Started());
  object->Find();
  EXPECT_FLOAT_EQ(game.Count("HiddenObject7"), 0.0f) << "nothing is found before the level starts";
}

// Data that names no object for the level: the object is left out with a log line, nothing breaks.
TEST(HiddenObjectsTest, ALevelWithoutAResourceOfItsNumberLeavesTheObjectOutWithALogLine) {
  for (const std::string levelNum : {"5", "abc", "99999999999999999999"}) {
    HiddenObjectsWorld game(levelNum);
    engine::Log::ResetCounters();
    ASSERT_TRUE(game.Open()) << levelNum;
    EXPECT_EQ(game.Object(), nullptr) << levelNum;
    EXPECT_NE(engine::Log::LastMessage().find("MetaObject Owl: no resource of HiddenObject"), std::string::npos)
        << engine::Log::LastMessage();
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
    EXPECT_EQ(game.Player()->GetPersistentResourcesCount("HiddenObject"), 0);
  }
}

// The pause menu's line: the level's object found or not, and no line where there is nothing to find.
TEST(HiddenObjectsTest, ThePauseMenuLineTellsWhetherTheLevelsObjectWasFound) {
  struct LabelCase {
    std::string levelNum;
    bool isBonus;
    bool withObject;
    bool found;
    const char* expected;  // null: the line is hidden
  };
  const LabelCase cases[] = {
      {"7", false, true, false, "hidden_object_not_found_line"},
      {"7", false, true, true, "hidden_object_found_line"},
      {"7", true, true, false, nullptr},
      {"3", false, false, false, nullptr},
  };
  for (const LabelCase& c : cases) {
    HiddenObjectsWorld game(c.levelNum, c.isBonus, c.withObject);
    game.StartPlayer();
    if (c.found) game.Player()->SavePersistentResourceCount("HiddenObject" + c.levelNum, 1.0f);
    ASSERT_TRUE(game.Build("Test"));
    game.Frames(2);
    // The line sits in the pause menu, and reads the profile when the menu first opens.
    auto* menu = game.world.FindObjectOfType<Level::LevelMenu>(true);
    ASSERT_NE(menu, nullptr);
    menu->Show();
    game.Frames(2);
    auto* label = game.world.FindObjectOfType<Meta::HiddenObjectLabel>(true);
    ASSERT_NE(label, nullptr);
    engine::SceneObject& line = label->GetSceneObject().GetTransform().Parent()->GetSceneObject();
    if (!c.expected) {
      EXPECT_FALSE(line.ActiveSelf()) << c.levelNum;
      continue;
    }
    EXPECT_TRUE(line.ActiveSelf());
    EXPECT_EQ(label->Name(), "HiddenObject" + c.levelNum);
    EXPECT_EQ(label->GetSceneObject().GetComponent<engine::ui::Text>()->GetText(),
              Vantor::Common::Localization::LocalizationManager::GetString(c.expected));
  }
}

}  // namespace

namespace {

// On the map a level's button wears the mark of its found object, and the corner counts them all.
TEST(HiddenObjectsMapTest, TheMapMarksTheButtonsOfLevelsWhoseObjectWasFoundAndCountsThem) {
  maptest::MapWorld game(maptest::MapWorld::ShippedContent{});
  game.Complete("Level 1", 3);
  game.Complete("Level 6", 3);
  game.Player()->SavePersistentResourceCount("comicsLevel 1", 1.0f);
  game.Player()->SavePersistentResourceCount("HiddenObject2", 1.0f);
  // Found, but its level's button is closed: no mark.
  game.Player()->SavePersistentResourceCount("HiddenObject12", 1.0f);
  ASSERT_TRUE(game.Enter());
  game.Frames(2);
  auto mark = [&](int level) {
    engine::SceneObject* button = game.Any("Level " + std::to_string(level) + " button");
    return button->GetTransform().GetChild(0)->GetSceneObject().ActiveSelf();
  };
  EXPECT_TRUE(mark(2));
  EXPECT_FALSE(mark(7)) << "open, but its object is still hidden";
  EXPECT_FALSE(mark(12));
  auto* counter = game.world.FindObjectOfType<Meta::HiddenObjectCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetSceneObject().GetComponent<engine::ui::Text>()->GetText(), "2/50");
}

}  // namespace

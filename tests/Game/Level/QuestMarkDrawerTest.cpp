/*
 * Checks the marks drawn over quest objects: which drawer marks which object, where the mark sits,
 * when it hides and when it goes away. Two drawers share one scene object, one for quest marks and
 * one for question marks, and `MarkOf` gives null for an object the drawer has not marked. Marks
 * appear only after some time, so the tests step the world before asking for them.
 */
#include "Game/Level/QuestMarkDrawer.h"

#include <gtest/gtest.h>

#include "Game/Level/HudWorld.h"
#include "Game/Level/QuestObjectComponent.h"

namespace {

using hudtest::HudWorld;
using Level::QuestMarkDrawer;
using Level::QuestObjectComponent;

// A quest statue that hides its mark once "Found", and a question stone.
const char* kQuestObjects = R"(,
  {"id": "statue", "name": "Statue", "position": [3, 1], "components": [
    {"type": "LevelObject", "currentStateName": "Hidden", "states": [{"name": "Hidden"}, {"name": "Found"}]},
    {"type": "QuestObjectComponent", "hideInStates": ["Found"], "offset": [0, 1.5, 0]}]},
  {"id": "stone", "name": "Riddle", "position": [4, 1], "components": [
    {"type": "LevelObject", "currentStateName": "Closed", "states": [{"name": "Closed"}]},
    {"type": "QuestObjectComponent", "isQuestionMark": true, "offset": [0, 1, 0]}]})";

struct Drawers {
  QuestMarkDrawer* quest = nullptr;
  QuestMarkDrawer* question = nullptr;
};

// The drawers are told apart only by their order on "WorldMarks": quest first, question second.
// Swapping them in the scene would swap the two roles here; with fewer than two, `at` throws.
Drawers Find(const HudWorld& hud) {
  const auto drawers = hud.Object("WorldMarks")->GetComponents<QuestMarkDrawer>();
  return {drawers.at(0), drawers.at(1)};
}

TEST(QuestMarkDrawerTest, EachDrawerMarksTheObjectsOfItsKindAfterHalfASecond) {
  HudWorld hud(kQuestObjects);
  const Drawers drawers = Find(hud);
  auto* statue = hud.ComponentOn<QuestObjectComponent>("Statue");
  auto* riddle = hud.ComponentOn<QuestObjectComponent>("Riddle");
  EXPECT_EQ(drawers.quest->MarkOf(*statue), nullptr);
  // Just over the half second, so the marks exist by now.
  hud.Seconds(0.6);
  engine::SceneObject* mark = drawers.quest->MarkOf(*statue);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(drawers.question->MarkOf(*statue), nullptr);
  EXPECT_EQ(drawers.quest->MarkOf(*riddle), nullptr);
  ASSERT_NE(drawers.question->MarkOf(*riddle), nullptr);
  // As a child of the statue the mark moves with it. Its place is the statue's (3, 1) plus the
  // offset (0, 1.5), hence (3, 2.5).
  EXPECT_EQ(mark->GetTransform().Parent(), &statue->GetTransform());
  EXPECT_FLOAT_EQ(mark->GetTransform().Position().x, 3.0f);
  EXPECT_FLOAT_EQ(mark->GetTransform().Position().y, 2.5f);
  EXPECT_TRUE(mark->ActiveSelf());

  // No frame is stepped between these changes and the checks, so the mark has to react at once.
  // The same mark object is switched off and on again, not replaced.
  hud.LevelObject("Statue")->SetCurrentStateName("Found");
  EXPECT_FALSE(mark->ActiveSelf());
  hud.LevelObject("Statue")->SetCurrentStateName("Hidden");
  EXPECT_TRUE(mark->ActiveSelf());
  // The state is back to "Hidden", which is not in `hideInStates`, so only this flag can hide the
  // mark now.
  statue->SetIsActive(false);
  EXPECT_FALSE(mark->ActiveSelf());
}

TEST(QuestMarkDrawerTest, AQuestObjectTakesItsMarksWithItWhenDestroyed) {
  HudWorld hud(kQuestObjects);
  hud.Seconds(0.6);
  const Drawers drawers = Find(hud);
  auto* statue = hud.ComponentOn<QuestObjectComponent>("Statue");
  // A `Ref` turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::SceneObject> mark(drawers.quest->MarkOf(*statue));
  ASSERT_TRUE(mark);
  hud.world.Destroy(&statue->GetSceneObject());
  hud.Frames(1);
  EXPECT_FALSE(mark);
  EXPECT_EQ(hud.Object("Statue"), nullptr);
}

}  // namespace

/*
 * Checks whether one object is active under each of the three difficulties, with and without the
 * reversed setting. Every combination writes a one-object level, loads it in a world of its own
 * with that mode, and reads the object's own active flag after one step.
 */
#include "Game/Level/Scripting/HardModeObject.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/Level/GameLevelWorld.h"
#include "support/SceneLookups.h"

namespace {

TEST(HardModeObjectTest, AnObjectShowsOnlyOnItsDifficultyOrWithIsRevertOnlyOnTheOthers) {
  const struct {
    const char* difficulty;
    bool isRevert;
    bool shownOnEasy, shownOnNormal, shownOnHard;
  } cases[] = {{"Hard", false, false, false, true}, {"Hard", true, true, true, false}, {"Easy", false, true, false, false}};
  for (const auto& c : cases) {
    int mode = 0;
    // The order of this list gives the mode numbers: 0 is easy, 1 normal and 2 hard.
    for (bool expected : {c.shownOnEasy, c.shownOnNormal, c.shownOnHard}) {
      SCOPED_TRACE(std::string(c.difficulty) + (c.isRevert ? " reverted" : "") + " on mode " + std::to_string(mode));
      leveltest::LevelContent content;
      content.objects = std::string(R"([{"name": "Ghost", "components": [{"type": "HardModeObject", "difficulty": ")") +
                        c.difficulty + R"(", "isRevert": )" + (c.isRevert ? "true" : "false") + "}]}]";
      gameleveltest::GameLevelWorld run(content, mode);
      ASSERT_TRUE(run.loaded);
      ASSERT_TRUE(run.world.LoadSceneNow("Test"));
      run.world.Step();
      engine::SceneObject* ghost = testsupport::FindAny(run.world, "Ghost");
      // A hidden object must still be found, or a missing one would pass for hidden.
      ASSERT_NE(ghost, nullptr);
      EXPECT_EQ(ghost->ActiveSelf(), expected);
      ++mode;
    }
  }
}

}  // namespace

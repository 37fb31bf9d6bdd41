/*
 * Exercises the player profile purely in memory: its defaults, level results, named counters,
 * achievements and reset. Most tests fill a fresh profile through its setters and read it back
 * through its queries. Asking a profile for a level's result creates the record when there is
 * none, and the helper that builds the sample results relies on this.
 */
#include "Game/Profile/KestraPlayerProfile.h"

#include <gtest/gtest.h>

using Profile::KestraPlayerProfile;
using Profile::LevelResult;

namespace {

// Keeps the order of the results, so comparing the names also checks the order in which a query
// returns them.
std::vector<std::string> Names(const std::vector<LevelResult>& results) {
  std::vector<std::string> names;
  for (const LevelResult& result : results) names.push_back(result.LevelName());
  return names;
}

// Four records for the queries: three completed ones with 3, 1 and 4 stars, and C, which is
// neither completed nor starred.
KestraPlayerProfile WithResults() {
  KestraPlayerProfile profile;
  struct Row {
    const char* name;
    bool complete;
    int stars;
  };
  for (const Row& row : {Row{"A", true, 3}, Row{"B", true, 1}, Row{"C", false, 0}, Row{"Bonus 1", true, 4}}) {
    // The call adds the record and returns a reference to it, so the setters below write into the
    // profile itself.
    LevelResult& result = profile.GetLevelResult(row.name);
    result.SetComplete(row.complete);
    result.SetStarsCount(row.stars);
  }
  return profile;
}

}  // namespace

TEST(KestraPlayerProfileTest, NewProfileHasTheDefaults) {
  const KestraPlayerProfile profile;
  EXPECT_EQ(profile.GameMode(), 1);
  EXPECT_TRUE(profile.Fullscreen());
  EXPECT_FALSE(profile.SystemCursor());
  EXPECT_EQ(profile.SoundVolume(), 0.5f);
  EXPECT_EQ(profile.MusicVolume(), 0.5f);
  EXPECT_TRUE(profile.GetLevelResults().empty());
  EXPECT_TRUE(profile.PeristentResources().empty());
  EXPECT_EQ(profile.GetAchievementsCount(), 0);
  EXPECT_TRUE(profile.Equip().empty());
  EXPECT_EQ(profile.StarsConsumed(), 0);
}

TEST(KestraPlayerProfileTest, ReadingALevelNeverPlayedCreatesItsRecord) {
  KestraPlayerProfile profile;
  const LevelResult& result = profile.GetLevelResult("Level 3");
  EXPECT_FALSE(result.Complete());
  EXPECT_EQ(result.StarsCount(), 0);
  EXPECT_EQ(profile.GetLevelResults().size(), 1u);
  // Asking again finds the record made above, so the count stays at one.
  profile.GetLevelResult("Level 3");
  EXPECT_EQ(profile.GetLevelResults().size(), 1u);
}

TEST(KestraPlayerProfileTest, ResultsAreSelectedByStarsAndBonusNames) {
  const KestraPlayerProfile profile = WithResults();
  // The argument is a minimum, not an exact count: A has 3 stars and Bonus 1 has 4, while B with 1
  // drops out.
  EXPECT_EQ(Names(profile.GetLevelResults(3)), (std::vector<std::string>{"A", "Bonus 1"}));
  EXPECT_EQ(Names(profile.GetBonusLevelResults()), (std::vector<std::string>{"Bonus 1"}));
  EXPECT_TRUE(profile.GetBonusLevelResults(5).empty());
  // 3 + 1 + 0 + 4 = 8, bonus level included.
  EXPECT_EQ(profile.TotalStarsCount(), 8);
}

TEST(KestraPlayerProfileTest, IncompleteBonusLevelsAreNotBonusResults) {
  KestraPlayerProfile profile;
  profile.GetLevelResult("BONUS 2");
  // The word may stand anywhere in the name and in either case: "my bonus" counts here just as
  // "Bonus 1" does in the test above.
  profile.GetLevelResult("my bonus").SetComplete(true);
  EXPECT_EQ(Names(profile.GetBonusLevelResults()), (std::vector<std::string>{"my bonus"}));
}

TEST(KestraPlayerProfileTest, CountersAreFoundByExactNameAndSummedBySubstring) {
  KestraPlayerProfile profile;
  profile.SavePersistentResourceCount("Piece1", 1.9f);
  profile.SavePersistentResourceCount("Piece2", 1.0f);
  profile.SavePersistentResourceCount("Money", 50.0f);
  // 1.9 and 1.0 give 2, not 3: fractions are cut off, not rounded. Money does not contain "Piece"
  // and stays out of the sum.
  EXPECT_EQ(profile.GetPersistentResourcesCount("Piece"), 2);
  EXPECT_FLOAT_EQ(profile.GetPersistentResourceCount("Piece1"), 1.9f);
  // Case matters for a single counter, and an unknown name reads as zero.
  EXPECT_EQ(profile.GetPersistentResourceCount("piece1"), 0.0f);
  EXPECT_EQ(profile.GetPersistentResourceCount("Missing"), 0.0f);
  // Saving under a known name replaces the value: the result is 70, not 120, and there is still
  // one entry for Money.
  profile.SavePersistentResourceCount("Money", 70.0f);
  EXPECT_EQ(profile.GetPersistentResourceCount("Money"), 70.0f);
  EXPECT_EQ(profile.PeristentResources().size(), 3u);
  EXPECT_TRUE(profile.BaseResources().empty());
}

TEST(KestraPlayerProfileTest, HugeCountersAddUpWithoutOverflow) {
  KestraPlayerProfile profile;
  // Each value fits a float, but their sum of 6e38 does not, and neither fits an int32. The total
  // has to stop at the largest int32.
  profile.SavePersistentResourceCount("Gold1", 3.0e38f);
  profile.SavePersistentResourceCount("Gold2", 3.0e38f);
  EXPECT_EQ(profile.GetPersistentResourcesCount("Gold"), std::numeric_limits<std::int32_t>::max());
}

TEST(KestraPlayerProfileTest, AchievementsAreStoredOnce) {
  KestraPlayerProfile profile;
  profile.CompleteAchievement("Builder");
  profile.CompleteAchievement("Builder");
  EXPECT_EQ(profile.GetAchievementsCount(), 1);
  EXPECT_TRUE(profile.IsAchievementComplete("Builder"));
  EXPECT_FALSE(profile.IsAchievementComplete("Runner"));
}

TEST(KestraPlayerProfileTest, ResetKeepsOnlyTheSettings) {
  KestraPlayerProfile profile = WithResults();
  // Values are moved away from their defaults before the reset, so a field that is wrongly kept or
  // wrongly cleared shows up below.
  profile.SetPlayerName("Bob");
  profile.SetFullscreen(false);
  profile.SetSoundVolume(0.1f);
  profile.SetGameMode(2);
  profile.ConsumeStars(3);
  profile.SavePersistentResourceCount("Money", 5);
  profile.CompleteAchievement("Builder");
  profile.Equip()[Profile::EquipPart::Legs] = "Boots";
  profile.SetAttackMouse(2);
  profile.SetCompletedBonusLevels(1);
  profile.ResetAllResults();
  EXPECT_EQ(profile.GameMode(), 1);
  EXPECT_EQ(profile.StarsConsumed(), 0);
  EXPECT_TRUE(profile.GetLevelResults().empty());
  EXPECT_TRUE(profile.PeristentResources().empty());
  EXPECT_EQ(profile.GetAchievementsCount(), 0);
  EXPECT_TRUE(profile.Equip().empty());
  EXPECT_EQ(profile.AttackMouse(), 0);
  EXPECT_EQ(profile.CompletedBonusLevels(), 0);
  // The player's name outlives the reset along with the display and sound settings.
  EXPECT_EQ(profile.PlayerName(), "Bob");
  EXPECT_FALSE(profile.Fullscreen());
  EXPECT_EQ(profile.SoundVolume(), 0.1f);
}

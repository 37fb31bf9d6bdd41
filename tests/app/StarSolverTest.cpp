// The star-time solver on a fixture level whose best order is known: the shipped content with one
// more level, where the bot builds the shrine alone and the quickest order builds it with the
// porter's help.
#include "StarSolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameContent.h"
#include "SolveCommand.h"
#include "Game/Profile/ProfileLocation.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const char* const kStarSolverScene = "Solver Fixture";

// The shipped content copied into a temporary folder, with the fixture level added to the project.
class StarSolverContent {
 public:
  StarSolverContent() {
    const fs::path fixture = fs::path(KESTRA_FIXTURES_DIR) / "solver";
    fs::copy(fs::path(KESTRA_SOURCE_DIR) / "content", Dir(), fs::copy_options::recursive);
    fs::copy_file(fixture / "SolverFixture.json", Dir() / "scenes" / "SolverFixture.json");
    fs::copy_file(fixture / "SolverFixtureLevel.json", Dir() / "assets" / "level" / "SolverFixtureLevel.json");
    std::string project = engine::Files::ReadAll(Dir() / "project.json").value_or("");
    const std::string last = R"({"name": "Bonus Level 1", "file": "scenes/Bonus1.json"})";
    const std::size_t at = project.find(last);
    EXPECT_NE(at, std::string::npos);
    project.insert(at + last.size(), std::string(",\n    {\"name\": \"") + kStarSolverScene +
                                         "\", \"file\": \"scenes/SolverFixture.json\"}");
    EXPECT_TRUE(engine::Files::WriteAtomic(Dir() / "project.json", project));
  }
  fs::path Dir() const { return folder / "content"; }

  testsupport::TempFolder folder;
};

// The pieces `kestra solve` puts together, over the fixture content, with the players and settings
// in the test's folder.
class StarSolverTest : public ::testing::Test {
 protected:
  StarSolverTest() {
    engine::Paths::SetStreamingAssets(content.Dir());
    engine::Settings::SetFilePath(content.folder / "settings.json");
    Profile::ProfileLocation::SetDirectoryOverride(content.folder / "profiles");
    std::vector<std::string> errors;
    game = kestra::GameContent::Load(content.Dir(), errors);
    EXPECT_NE(game, nullptr) << (errors.empty() ? "" : errors.front());
    engine::Log::SetQuiet(true);
  }
  ~StarSolverTest() override {
    engine::Log::SetQuiet(false);
    Profile::ProfileLocation::SetDirectoryOverride({});
    engine::Settings::SetFilePath({});
    engine::Paths::ResetOverrides();
  }
  kestra::SolverRollout Rollout() { return kestra::SolverRollout(game->Loader(), kStarSolverScene, 1, content.folder / "plays"); }
  static std::vector<std::string> Orders(const kestra::SolverRollout::Result& play) {
    std::vector<std::string> orders;
    for (const auto& given : play.given) orders.push_back(given.object + ": " + given.task);
    return orders;
  }

  StarSolverContent content;
  std::unique_ptr<kestra::GameContent> game;
};

TEST_F(StarSolverTest, FindsTheQuickerOrderThanTheBotsOwn) {
  ASSERT_NE(game, nullptr);
  kestra::SolverRollout rollout = Rollout();
  kestra::StarSolver solver(rollout, kestra::StarSolverLimits{});
  const kestra::StarSolver::Outcome outcome = solver.Solve();
  EXPECT_EQ(Orders(outcome.bot), (std::vector<std::string>{"Fallen tree: ClearTree", "Shrine: BuildShrine"}));
  EXPECT_EQ(Orders(outcome.best), (std::vector<std::string>{"Fallen tree: ClearTree", "Shrine: BuildShrineTogether"}));
  // One decision with two orders: the bot's play and the other one, and nothing deeper.
  EXPECT_EQ(outcome.bot.offered, std::vector<std::size_t>{2});
  EXPECT_EQ(outcome.best.script, std::vector<std::size_t>{1});
  EXPECT_EQ(outcome.plays, 2);
  EXPECT_TRUE(outcome.complete);
  EXPECT_FALSE(outcome.limited);
  // Half the building time saved, less the porter's walk.
  EXPECT_LT(outcome.best.levelTime, outcome.bot.levelTime - 1.0f);
  EXPECT_LE(outcome.bot.levelTime, outcome.bot.oneStarTime);
  EXPECT_EQ(outcome.best.threeStarsTime, 16.0f);
  // The same script plays the same level time again.
  EXPECT_EQ(rollout.Play(outcome.best.script).levelTime, outcome.best.levelTime);
}

TEST_F(StarSolverTest, ThePlayLimitAndTheCutOffBoundTheSearch) {
  ASSERT_NE(game, nullptr);
  kestra::SolverRollout rollout = Rollout();
  kestra::StarSolverLimits limits;
  limits.plays = 1;
  const kestra::StarSolver::Outcome outcome = kestra::StarSolver(rollout, limits).Solve();
  EXPECT_EQ(outcome.plays, 1);
  EXPECT_TRUE(outcome.limited);
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(Orders(outcome.best), Orders(outcome.bot));

  // A play that cannot beat the cut-off stops as soon as its clock passes it.
  const kestra::SolverRollout::Result cut = rollout.Play({}, 3.0f);
  EXPECT_TRUE(cut.cut);
  EXPECT_EQ(cut.levelTime, kestra::SolverRollout::NotWon);
  EXPECT_LT(cut.frames, outcome.bot.frames);
  // A script naming an order the play does not offer takes the last one offered.
  EXPECT_EQ(Orders(rollout.Play({7})), (std::vector<std::string>{"Fallen tree: ClearTree", "Shrine: BuildShrineTogether"}));
}

TEST(SolveCommandTest, PrintsTheBestTimeTheStoredTimesAndTheOrder) {
  StarSolverContent content;
  kestra::SolveOptions options;
  options.scene = kStarSolverScene;
  options.content = content.Dir().string();
  const fs::path settingsBefore = engine::Settings::FilePath();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunSolve(options, out, err), 0) << err.str();
  engine::Paths::ResetOverrides();
  // The plays' settings lived in the command's own folder: the run's settings file is as it was.
  EXPECT_EQ(engine::Settings::FilePath(), settingsBefore);
  const std::string text = out.str();
  EXPECT_NE(text.find("scene: Solver Fixture\nbest: "), std::string::npos) << text;
  EXPECT_NE(text.find("stored: developer 12 s, three stars 16 s, two stars 20 s, one star 30 s\n"), std::string::npos) << text;
  EXPECT_NE(text.find("search: 2 play(s), 1 decision(s) deep, beam 3"), std::string::npos) << text;
  EXPECT_NE(text.find("choices: 1\norder:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Shrine: BuildShrineTogether\n"), std::string::npos) << text;
}

TEST(SolveCommandTest, RefusesAnUnknownSceneAndEmptyLimits) {
  StarSolverContent content;
  kestra::SolveOptions options;
  options.content = content.Dir().string();
  options.scene = "No Such Level";
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunSolve(options, out, err), 1);
  EXPECT_NE(err.str().find("no scene named \"No Such Level\""), std::string::npos) << err.str();
  options.scene = kStarSolverScene;
  options.limits.plays = 0;
  std::ostringstream err2;
  EXPECT_EQ(kestra::RunSolve(options, out, err2), 1);
  EXPECT_NE(err2.str().find("must be above 0"), std::string::npos) << err2.str();
  engine::Paths::ResetOverrides();
}

}  // namespace

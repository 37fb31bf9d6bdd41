/*
 * Runs the game headless on the Tasks scene of the fixture content and checks the JSON report it
 * writes. RunFixture plays a given number of frames with a fixed seed and returns the parsed
 * report, in which the tests look objects up by name. One test plays long enough for the level to
 * be won, one stops while tasks are still queued, and the last validates the content without
 * playing it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameRun.h"
#include "ValidateCommand.h"
#include "engine/Files.h"
#include "support/TempFolder.h"
#include "support/level/TestLevelConfig.h"
#include "support/tasks/TaskOrderer.h"

namespace {

const std::filesystem::path kTaskFixtureFixture = std::filesystem::path(KESTRA_FIXTURES_DIR) / "tasks";

// Returns a copy of the first object with that name, or a null value when there is none, which is
// how a test sees that an object is gone. Subscripting the null copy gives null again, so a
// missing object fails the comparison instead of throwing. The entries are read as const, so those
// searched must have a name.
nlohmann::json TaskFixtureObjectNamed(const nlohmann::json& objects, const std::string& name) {
  for (const auto& object : objects) {
    if (object["name"] == name) return object;
  }
  return nullptr;
}

nlohmann::json RunFixture(int frames) {
  testsupport::TempFolder folder;
  kestra::RunOptions options;
  options.headless = true;
  options.content = kTaskFixtureFixture.string();
  options.scene = "Tasks";
  options.frames = frames;
  options.seed = 1;
  options.report = (folder / "report.json").string();
  std::ostringstream out;
  std::ostringstream err;
  // EXPECT, since the ASSERT macros return without a value and do not compile in a function that
  // returns one.
  EXPECT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  auto text = engine::Files::ReadAll(folder / "report.json");
  EXPECT_TRUE(text);
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

TEST(TaskFixtureTest, TheWorkersClearTheRoadAndBuildTheShrineBehindItToWinTheLevel) {
  const auto report = RunFixture(1200);
  EXPECT_EQ(report["complete"], true) << report.dump(1);
  const auto& objects = report["objects"];
  EXPECT_EQ(TaskFixtureObjectNamed(objects, "Mill")["state"], "Painted");
  EXPECT_EQ(TaskFixtureObjectNamed(objects, "Shrine")["state"], "Built");
  EXPECT_TRUE(TaskFixtureObjectNamed(objects, "Tree").is_null());
  // 20 wood less the mill (5), its paint (2) and the shrine (3); the mill's stone brought home.
  EXPECT_EQ(report["resources"], nlohmann::json::parse(R"([
    {"name": "Wood", "count": 10.0, "limit": 100},
    {"name": "Stone", "count": 4.0, "limit": 100},
    {"name": "Porter", "count": 2.0, "limit": 2147483647}
  ])")) << report["resources"].dump();
  EXPECT_EQ(report["tasks"], nlohmann::json::array());
  ASSERT_EQ(report["workers"].size(), 2u);
  for (const auto& worker : report["workers"]) {
    EXPECT_EQ(worker["state"], "Free");
    EXPECT_TRUE(worker["task"].is_null());
  }
}

TEST(TaskFixtureTest, TheReportListsQueuedTasksAndWhatEachWorkerDoes) {
  // Two frames: the tasks are ordered in the second; the first pass gives the mill its near porter
  // and the tree the far one; the shrine behind the tree waits.
  const auto report = RunFixture(2);
  const auto& objects = report["objects"];
  // Returns the id by value, because the object it is taken from is a temporary copy.
  const auto idOf = [&objects](const std::string& name) { return TaskFixtureObjectNamed(objects, name)["id"]; };
  const auto& tasks = report["tasks"];
  ASSERT_EQ(tasks.size(), 3u) << tasks.dump();
  EXPECT_EQ(tasks[0]["task"], "tasks/BuildMill");
  EXPECT_EQ(tasks[0]["initiator"], idOf("Mill"));
  EXPECT_EQ(tasks[0]["target"], idOf("Mill"));
  EXPECT_EQ(tasks[0]["workers"], nlohmann::json::array({idOf("Near porter")}));
  EXPECT_EQ(tasks[0]["openWorkerPlaces"], 0);
  EXPECT_EQ(tasks[1]["task"], "tasks/ClearTree");
  EXPECT_EQ(tasks[1]["workers"], nlohmann::json::array({idOf("Far porter")}));
  // With both porters taken, the shrine stays queued with no worker and its one place open.
  EXPECT_EQ(tasks[2]["task"], "tasks/BuildShrine");
  EXPECT_EQ(tasks[2]["workers"], nlohmann::json::array());
  EXPECT_EQ(tasks[2]["openWorkerPlaces"], 1);
  ASSERT_EQ(report["workers"].size(), 2u);
  for (const auto& worker : report["workers"]) {
    EXPECT_EQ(worker["state"], "ToTask");
    EXPECT_TRUE(worker["task"].is_string());
  }
}

TEST(TaskFixtureTest, TheFixtureValidates) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunValidate(kTaskFixtureFixture.string(), out, err), 0) << err.str() << out.str();
}

}  // namespace

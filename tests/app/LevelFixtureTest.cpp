/*
 * Plays a small level fixture through RunFixture and checks the state it ends in, then validates
 * the same fixture both intact and with one reference misspelt. The first test reads everything
 * from the returned JSON report, finding objects by name. The second edits a temporary copy, so
 * the fixture on disk stays as it is for other tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "FixtureRun.h"
#include "ValidateCommand.h"
#include "engine/Files.h"
#include "support/TempFolder.h"
#include "support/level/TestLevelConfig.h"

namespace {

const std::filesystem::path kLevelFixtureFixture = std::filesystem::path(KESTRA_FIXTURES_DIR) / "level";

// Returns a copy of the first object with this name, or JSON null when there is none. Indexing
// that null temporary by key gives null again, so a missing object fails the comparison instead of
// throwing.
nlohmann::json ObjectNamed(const nlohmann::json& objects, const std::string& name) {
  for (const auto& object : objects) {
    if (object["name"] == name) return object;
  }
  return nullptr;
}

TEST(LevelFixtureTest, AuthoredTriggersAloneCarryTheLevelToItsWin) {
  testsupport::TempFolder folder;
  const auto report = RunFixture(kLevelFixtureFixture, folder.Path(), "");
  // Stops here on null because indexing a const null value by key throws.
  ASSERT_FALSE(report.is_null());

  EXPECT_EQ(report["complete"], true);
  EXPECT_EQ(report["started"], false);
  EXPECT_EQ(report["paused"], false);
  EXPECT_EQ(report["levelTime"], 0.0);
  // Arrays compare in order, so Gold has to come before Wood; numbers compare by value, so 150.0
  // would also equal 150.
  EXPECT_EQ(report["resources"], nlohmann::json::parse(R"([
    {"name": "Gold", "count": 150.0, "limit": 500},
    {"name": "Wood", "count": 20.0, "limit": 50}
  ])"));
  const auto& objects = report["objects"];
  EXPECT_EQ(objects.size(), 4u) << objects.dump();
  EXPECT_EQ(ObjectNamed(objects, "Bridge")["state"], "Open");
  EXPECT_EQ(ObjectNamed(objects, "House")["state"], "Built");
  EXPECT_EQ(ObjectNamed(objects, "House")["tags"], nlohmann::json::parse(R"(["house"])"));
  EXPECT_EQ(ObjectNamed(objects, "Flag")["state"], "Up");
  EXPECT_EQ(ObjectNamed(objects, "Lamp")["state"], "On");
  EXPECT_EQ(ObjectNamed(objects, "Lamp")["tags"], nlohmann::json::parse(R"(["lamp", "light"])"));
  // Null here means that no object named Site is left in the report.
  EXPECT_TRUE(ObjectNamed(objects, "Site").is_null());
  EXPECT_TRUE(ObjectNamed(objects, "House")["id"].is_number_integer());
}

TEST(LevelFixtureTest, TheFixtureValidatesAndABrokenReferenceIsReportedWithItsPlace) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunValidate(kLevelFixtureFixture.string(), out, err), 0) << err.str();

  testsupport::TempFolder folder;
  std::filesystem::copy(kLevelFixtureFixture, folder.Path(), std::filesystem::copy_options::recursive);
  const auto scene = folder / "scenes/Fixture.json";
  std::string text = *engine::Files::ReadAll(scene);
  // The quotes are part of the search text, so only the whole JSON string matches, not a longer
  // path that contains it.
  const std::string reference = "\"triggers/BridgeOpen\"";
  ASSERT_NE(text.find(reference), std::string::npos);
  text.replace(text.find(reference), reference.size(), "\"triggers/BridgeOpn\"");
  // The unnamed stream closes at the end of this statement, so the text is on disk before
  // RunValidate reads it.
  std::ofstream(scene) << text;

  std::ostringstream brokenOut;
  std::ostringstream brokenErr;
  EXPECT_EQ(kestra::RunValidate(folder.Path().string(), brokenOut, brokenErr), 1);
  // Indices count from zero: third object, second component, first state, first transition.
  EXPECT_NE(brokenErr.str().find("scenes/Fixture.json#/objects/2/components/1/states/0/stateTransitions/0/trigger: "
                                 "no asset \"triggers/BridgeOpn\""),
            std::string::npos)
      << brokenErr.str();
}

}  // namespace

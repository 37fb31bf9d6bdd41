/*
 * Runs the game's commands inside the test process through RunGame and RunValidate, handing each a
 * pair of string streams for output and errors. A test fills a RunOptions, checks the returned
 * code (0 for success, 1 for refusal), then reads the JSON report or searches the error text. The
 * report comes from the file named in the options or, when none is named, from the output stream.
 * The settings path is shared by the whole process, so the last test puts it back after its run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameRun.h"
#include "ValidateCommand.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "support/TempFolder.h"

namespace {

const std::string kFixtures = std::string(KESTRA_FIXTURES_DIR) + "/app/";

TEST(KestraCommandTest, HeadlessRunWritesTheReport) {
  // The process id in the name keeps test processes running side by side from writing to one file.
  auto report = std::filesystem::temp_directory_path() / ("kestra-report-" + std::to_string(::getpid()) + ".json");
  kestra::RunOptions options;
  options.headless = true;
  options.content = kFixtures + "sound";
  options.frames = 12;
  options.report = report.string();
  options.profiles = "/tmp/kestra-profiles-test";
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  auto text = engine::Files::ReadAll(report);
  ASSERT_TRUE(text);
  auto json = nlohmann::json::parse(*text);
  EXPECT_EQ(json["scene"], "Field");
  EXPECT_EQ(json["frames"], 12);
  // The size is asserted before the elements are indexed. The count of two includes the inactive
  // child, so the report lists objects whether or not they are active.
  ASSERT_EQ(json["sceneObjects"].size(), 2u);
  EXPECT_EQ(json["sceneObjects"][0]["name"], "Gate");
  EXPECT_EQ(json["sceneObjects"][0]["tag"], "Gate");
  EXPECT_EQ(json["sceneObjects"][0]["components"][0], "engine::BoxCollider2D");
  EXPECT_EQ(json["sceneObjects"][1]["path"], "Gate/Post");
  EXPECT_EQ(json["sceneObjects"][1]["active"], false);
  EXPECT_EQ(json["profilesDir"], "/tmp/kestra-profiles-test");
  std::filesystem::remove(report);
}

TEST(KestraCommandTest, StartsAtTheNamedSceneAndRefusesAnUnknownOne) {
  kestra::RunOptions options;
  options.headless = true;
  options.content = kFixtures + "sound";
  options.frames = 1;
  options.scene = "Second";
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  // No report path is set, so the report is read from the output stream. The parser throws on
  // trailing text, so the output has to be one JSON document; it is parsed before the second run
  // uses the same stream.
  EXPECT_EQ(nlohmann::json::parse(out.str())["scene"], "Second");
  options.scene = "Nowhere";
  EXPECT_EQ(kestra::RunGame(options, out, err), 1);
  EXPECT_NE(err.str().find("no scene named \"Nowhere\""), std::string::npos);
}

TEST(KestraCommandTest, BrokenContentIsReportedWholeAndTheGameDoesNotStart) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunValidate(kFixtures + "broken", out, err), 1);
  std::string errors = err.str();
  // A message starts with the file, then "#" and a JSON pointer counting from zero:
  // components/0/size is in the first component of the first object.
  EXPECT_NE(errors.find("scenes/Field.json#/objects/0/components/0/size: "), std::string::npos) << errors;
  EXPECT_NE(errors.find("scenes/Field.json#/objects/0/components/1/type: unknown component type \"Nope\""),
            std::string::npos)
      << errors;
  // A total of two shows that checking went on past the first error.
  EXPECT_NE(errors.find("2 error(s)"), std::string::npos) << errors;

  kestra::RunOptions options;
  options.headless = true;
  options.content = kFixtures + "broken";
  std::ostringstream runOut;
  std::ostringstream runErr;
  EXPECT_EQ(kestra::RunGame(options, runOut, runErr), 1);
  EXPECT_NE(runErr.str().find("the game does not start"), std::string::npos);
  EXPECT_TRUE(runOut.str().empty());

  std::ostringstream okOut;
  EXPECT_EQ(kestra::RunValidate(kFixtures + "sound", okOut, err), 0);
}

}  // namespace

namespace {

// A run on a profiles folder of its own reads its settings there, never the user's.
TEST(KestraCommandTest, TheProfilesFolderHoldsTheRunsSettings) {
  testsupport::TempFolder folder;
  const std::string key(Vantor::Common::Localization::LocalizationManager::LanguegeSettingKey);
  ASSERT_TRUE(engine::Files::WriteAtomic(folder / "settings.json", nlohmann::json{{key, "German"}}.dump()));
  kestra::RunOptions options;
  options.headless = true;
  options.content = kFixtures + "sound";
  options.frames = 1;
  options.profiles = folder.Path().string();
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  // The path set by the run is still in force after RunGame returns, which lets the test read the
  // setting through the same static calls.
  EXPECT_EQ(engine::Settings::FilePath(), folder / "settings.json");
  // The fallback is empty, so "German" can only have come from a stored setting.
  EXPECT_EQ(engine::Settings::GetString(key, ""), "German");
  // Without this, later tests in the process would keep using this test's settings file.
  engine::Settings::SetFilePath({});
}

}  // namespace

// A run's input recorded with --record replays with --input to the same report, byte for byte
// but for the frame times (wall-clock times, never the same twice); and a soak run plays a level with random input and finds every rule kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "KestraProcess.h"
#include "engine/Files.h"
#include "engine/RunReport.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kRecordReplayContent = std::string(KESTRA_SOURCE_DIR) + "/content";

class RecordReplayTest : public ::testing::Test {
 protected:
  // One headless run of Level 1 in its own process (object numbers count from the start of a
  // process) from a fresh profiles folder, always at the same path, which the report names; the
  // report's text.
  std::string Run(std::vector<std::string> arguments, const std::string& report) {
    fs::remove_all(_folder / "profiles");
    std::vector<std::string> all = {"--headless", "--content", kRecordReplayContent, "--scene", "Level 1", "--profiles",
                                    (_folder / "profiles").string(), "--report", (_folder / report).string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const testsupport::KestraFinished finished = testsupport::RunKestraProcess(all, _folder.Path(), 240);
    EXPECT_TRUE(finished.exited && finished.status == 0) << finished.output;
    _output = finished.output;
    return engine::Files::ReadAll(_folder / report).value_or("");
  }

  // A report's text without its frame times, as it is written.
  static std::string Deterministic(const std::string& report) {
    return engine::RunReport::DeterministicPart(nlohmann::json::parse(report)).dump(2);
  }

  testsupport::TempFolder _folder;
  std::string _output;
};

TEST_F(RecordReplayTest, ARecordedRunReplaysToTheSameReport) {
  // A person's play, as a script: clicks on the level, a drag, a key.
  ASSERT_TRUE(engine::Files::WriteAtomic(_folder / "play.json", R"([
    {"frame": 20, "click": [960, 540]}, {"frame": 40, "click": [700, 400]},
    {"frame": 60, "move": [300, 300]}, {"frame": 61, "press": 0}, {"frame": 64, "move": [600, 500]},
    {"frame": 66, "release": 0}, {"frame": 80, "key": "Escape"}, {"frame": 95, "key": "Escape"},
    {"frame": 120, "click": [1200, 600]}, {"frame": 150, "text": "Ann"}
  ])"));
  const std::string original = Run({"--input", (_folder / "play.json").string(), "--record",
                                    (_folder / "recording.json").string(), "--seed", "1234", "--frames", "240"},
                                   "played.json");
  ASSERT_FALSE(original.empty());

  const auto text = engine::Files::ReadAll(_folder / "recording.json");
  ASSERT_TRUE(text);
  const auto recording = nlohmann::json::parse(*text);
  EXPECT_EQ(recording["seed"], 1234);
  EXPECT_EQ(recording["frames"], 240);
  EXPECT_GE(recording["steps"].size(), 15u);

  // The replay takes its seed and length from the recording.
  const std::string replayed = Run({"--input", (_folder / "recording.json").string()}, "replayed.json");
  EXPECT_TRUE(Deterministic(replayed) == Deterministic(original)) << "the replay's report differs";
  EXPECT_TRUE(Deterministic(Run({"--input", (_folder / "recording.json").string()}, "again.json")) ==
              Deterministic(original));
}

TEST_F(RecordReplayTest, ASoakPlaysALevelWithRandomInputAndKeepsEveryRule) {
  const std::string report = Run({"--soak", "20", "--seed", "3"}, "soak.json");
  ASSERT_FALSE(report.empty());
  const auto json = nlohmann::json::parse(report)["soak"];
  EXPECT_EQ(json["finished"], true);
  EXPECT_GE(json["levelSeconds"].get<double>(), 20.0);
  EXPECT_GT(json["clicks"].get<long long>(), 10);
  EXPECT_EQ(json["violations"], 0) << json.dump(2);
}

}  // namespace

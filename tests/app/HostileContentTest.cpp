// Hostile content, settings and input files through the real commands: each one is refused with
// its file and place named, and nothing aborts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "GameRun.h"
#include "ValidateCommand.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/content/JsonFile.h"
#include "engine/content/JsonParser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHostileContentSound = fs::path(KESTRA_FIXTURES_DIR) / "app" / "sound";

// Brackets are balanced, so a depth of 3 gives [[[]]] and the text is valid JSON at any depth.
// Only a depth limit can refuse it.
std::string HostileContentNested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The text replaces the whole file. The expected part is looked for in the errors of both
// commands, so it starts at the path inside the content folder and leaves out the temporary
// folder, which differs from run to run.
struct HostileContentCase {
  const char* what;
  const char* file;  // relative to the content folder
  std::string text;
  const char* expected;  // a part of the error
};

class HostileContentTest : public ::testing::TestWithParam<HostileContentCase> {};

TEST_P(HostileContentTest, ValidateAndTheGameReportTheFileAndPlace) {
  const HostileContentCase& hostile = GetParam();
  testsupport::TempFolder folder;
  const fs::path content = folder / "content";
  // Works on a copy, so the shared fixture stays as it is and the one overwritten file is the only
  // difference from it.
  fs::copy(kHostileContentSound, content, fs::copy_options::recursive);
  ASSERT_TRUE(engine::Files::WriteAtomic(content / hostile.file, hostile.text));

  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunValidate(content.string(), out, err), 1);
  EXPECT_NE(err.str().find(hostile.expected), std::string::npos) << hostile.what << ":\n" << err.str();

  // The game gets the same broken content as the validator and must refuse it with the same
  // message. Two frames keep the run short should the content be accepted after all; the status
  // would then fail the test.
  kestra::RunOptions options;
  options.headless = true;
  options.content = content.string();
  options.profiles = (folder / "profiles").string();
  options.frames = 2;
  std::ostringstream runOut;
  std::ostringstream runErr;
  EXPECT_EQ(kestra::RunGame(options, runOut, runErr), 1);
  EXPECT_NE(runErr.str().find(hostile.expected), std::string::npos) << hostile.what << ":\n" << runErr.str();
}

// Columns count from 1 and point at the last character read: 1e999 fills columns 44 to 48, so the
// error says 48. In the nesting case the outer object is level 1 and its text takes 12 columns, so
// the 256th bracket opens level 257 at column 12 + 256 = 268. The oversized file is valid JSON
// padded with spaces, 15 bytes past the cap, so only its size can be at fault. Cases are named by
// index because a test name may not hold the spaces of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileContentTest,
    ::testing::Values(
        HostileContentCase{"a number too large for a double", "scenes/Field.json",
                           R"({"objects": [{"name": "Gate", "position": [1e999, 1]}]})",
                           "scenes/Field.json:1:48: invalid JSON: number overflow parsing '1e999'"},
        HostileContentCase{"a negative one in the project", "project.json", "{\"scenes\": -2e400}",
                           "project.json:1:17: invalid JSON: number overflow parsing '-2e400'"},
        HostileContentCase{"nesting past the cap", "scenes/Field.json", "{\"objects\": " + HostileContentNested(300) + "}",
                           "scenes/Field.json:1:268: invalid JSON: nested deeper than 256 levels"},
        HostileContentCase{"a repeated key deep down", "scenes/Field.json",
                           R"({"objects": [{"name": "Gate", "components": [{"type": "BoxCollider2D", "size": [1, 1], "size": [2, 2]}]}]})",
                           "scenes/Field.json#/objects/0/components/0: the key \"size\" is written twice"},
        HostileContentCase{"a file past the size cap", "scenes/Field.json",
                           "{\"objects\": []}" + std::string(engine::JsonFile::MaxBytes, ' '),
                           "scenes/Field.json: the file is larger than 16 MiB"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Opening a pipe for reading normally blocks until something opens it for writing. The validator
// runs inside this process, so such a wait would hang the whole test program instead of failing
// one case.
TEST(HostileContentFileTest, APipeInPlaceOfASceneIsRefusedWithoutWaitingForAWriter) {
  testsupport::TempFolder folder;
  const fs::path content = folder / "content";
  fs::copy(kHostileContentSound, content, fs::copy_options::recursive);
  // mkfifo fails when the name is already taken, so the regular file has to go first.
  fs::remove(content / "scenes" / "Second.json");
  ASSERT_EQ(::mkfifo((content / "scenes" / "Second.json").c_str(), 0644), 0);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunValidate(content.string(), out, err), 1);
  EXPECT_NE(err.str().find("scenes/Second.json: not a regular file"), std::string::npos) << err.str();
}

TEST(HostileContentFileTest, DeepNestingCostsMemoryLinearInTheText) {
  // 100 000 levels: refused at the cap, long before the rest is read.
  const engine::JsonParser::Outcome deep = engine::JsonParser::Parse(HostileContentNested(100000));
  ASSERT_TRUE(deep.failure);
  // The text is nothing but brackets, so the 257th column holds the first one past the 256 levels.
  EXPECT_EQ(deep.failure->column, 257u);
  // Many objects in one array, each closing cheaply, and a repeat found at its place.
  std::string many = "[";
  // These take indices 0 to 19999, which puts the object with the repeated key at 20000 and makes
  // the array 20001 long.
  for (int i = 0; i < 20000; ++i) many += "{\"a\": 1},";
  many += "{\"a\": 1, \"a\": 2}]";
  const engine::JsonParser::Outcome wide = engine::JsonParser::Parse(many);
  // A repeated key does not fail the parse. It is listed beside the value with a pointer to the
  // object that holds it, and the later value, 2, is the one kept.
  ASSERT_FALSE(wide.failure);
  ASSERT_EQ(wide.duplicates.size(), 1u);
  EXPECT_EQ(wide.duplicates[0].pointer, "/20000");
  EXPECT_EQ((*wide.value)[20000]["a"], 2);
  EXPECT_EQ(wide.value->size(), 20001u);
}

// Unlike the broken JSON above, a refused picture does not end the run: the status is 0, the
// screenshot is still written, and the refusal shows only in the log.
TEST(HostileContentFileTest, AHugePictureIsRefusedWithItsFileNamedAndTheRunGoesOn) {
  testsupport::TempFolder folder;
  const fs::path content = folder / "content";
  fs::copy(fs::path(KESTRA_FIXTURES_DIR) / "render" / "content", content, fs::copy_options::recursive);
  // 120 bytes declaring 20000 x 20000 pixels: 1.6 GB once decoded.
  ASSERT_TRUE(engine::Files::WriteAtomic(content / "sprites" / "Ground.svg",
                                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\">"
                                         "<rect width=\"1\" height=\"1\"/></svg>"));
  kestra::RunOptions options;
  options.headless = true;
  options.content = content.string();
  options.profiles = (folder / "profiles").string();
  options.frames = 2;
  options.screenshot = (folder / "shot.png").string();
  options.report = (folder / "report.json").string();
  // The counters are shared by the whole process, so errors logged by earlier tests would
  // otherwise count here.
  engine::Log::ResetCounters();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  EXPECT_TRUE(fs::exists(folder / "shot.png"));
  EXPECT_GE(engine::Log::ErrorCount(), 1);
  EXPECT_NE(engine::Log::LastError().find("sprites/Ground.svg"), std::string::npos) << engine::Log::LastError();
  EXPECT_NE(engine::Log::LastError().find("more than 8192"), std::string::npos) << engine::Log::LastError();
}

TEST(HostileInputScriptTest, AnOverflowingNumberInAnInputScriptIsAnErrorNamingTheFile) {
  testsupport::TempFolder folder;
  // Text that does not parse is placed by line and column, an entry with a wrong value by its
  // pointer, as in #/0. 1e300 fits a double, so it parses and is refused only when the move is
  // read. The large frame is 2^64 - 1, the highest unsigned 64-bit number, and must be refused,
  // not wrapped round.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"([{"frame": 1, "move": [1e999, 5]}])", "script.json:1:28: not valid JSON: number overflow parsing '1e999'"},
      {R"([{"frame": 1, "move": [1e300, 5]}])", "script.json#/0: \"move\" takes [x, y]"},
      {R"([{"frame": 18446744073709551615, "press": 0}])", "script.json#/0: \"frame\" must be a whole number from 1"},
      {R"([{"frame": 1, "touch": {"id": 0, "phase": 3, "position": [1, 2]}}])", "\"touch\" takes the phase as a name"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "script.json", c.text));
    kestra::RunOptions options;
    options.headless = true;
    // The fixture is used without a copy, since only the script outside it is rewritten for each
    // case.
    options.content = kHostileContentSound.string();
    options.profiles = (folder / "profiles").string();
    options.input = (folder / "script.json").string();
    options.frames = 2;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(kestra::RunGame(options, out, err), 1) << c.text;
    EXPECT_NE(err.str().find(c.expected), std::string::npos) << c.text << "\n" << err.str();
  }
}

}  // namespace

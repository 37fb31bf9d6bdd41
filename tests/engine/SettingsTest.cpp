/*
 * Tests the store of named strings, ints and floats that is kept in memory and saved as one JSON
 * file. The fixture points the static store at a file in a temporary folder; the file is read on
 * first use, not when the path is set, so a test can write it first and then call a getter. Reload
 * sets the same path again to drop the memory, which makes the next access read what was really
 * saved. The later tests put broken or unsuitable things at that path and check the log, the
 * return of Save and what is left on disk.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::Log;
using engine::Settings;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // The log counters are shared by the whole process, so they are cleared for the tests that
  // expect exact counts.
  void SetUp() override {
    Log::ResetCounters();
    Settings::SetFilePath(File());
  }
  void TearDown() override {
    Settings::SetFilePath({});
    engine::Paths::ResetOverrides();
  }
  fs::path File() const { return _dir / "settings.json"; }
  // Drops what is in memory and reads the file again, as the next run would.
  void Reload() { Settings::SetFilePath(Settings::FilePath()); }
  // Does not sort: the comparisons rely on Files::List giving the names in order.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const fs::path& path : Files::List(_dir.Path())) names.push_back(path.filename().string());
    return names;
  }

  testsupport::TempFolder _dir;
};

}  // namespace

TEST_F(SettingsTest, ValuesOfEveryKindSurviveASaveAndTheNextRun) {
  const std::vector<std::string> keys = {"Languege", "", "with \"quotes\" and \\", "line\nbreak", "{\"a\":1}", "Ünïcödé ключ"};
  for (size_t i = 0; i < keys.size(); ++i) {
    Settings::SetString(keys[i] + ".s", "value " + keys[i]);
    // The ints run from -3 to 2, so negative numbers and zero are covered. The suffixes keep the
    // three kinds apart under one base key.
    Settings::SetInt(keys[i] + ".i", static_cast<int>(i) - 3);
    Settings::SetFloat(keys[i] + ".f", 0.1f * static_cast<float>(i));
  }
  Settings::SetInt("lowest", INT_MIN);
  Settings::SetInt("highest", INT_MAX);
  ASSERT_TRUE(Settings::Save());
  Reload();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(Settings::GetString(keys[i] + ".s"), "value " + keys[i]);
    EXPECT_EQ(Settings::GetInt(keys[i] + ".i"), static_cast<int>(i) - 3);
    // Compared exactly, so a float must be written with enough digits to read back as the same
    // value.
    EXPECT_EQ(Settings::GetFloat(keys[i] + ".f"), 0.1f * static_cast<float>(i));
  }
  EXPECT_EQ(Settings::GetInt("lowest"), INT_MIN);
  EXPECT_EQ(Settings::GetInt("highest"), INT_MAX);
  // Saving must leave no temporary file beside the settings.
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsTest, GettersGiveTheirDefaultForMissingKeysAndOtherKinds) {
  ASSERT_TRUE(Files::WriteAtomic(File(), R"({"text": "5", "whole": 7, "fraction": 2.5, "huge": 3000000000,
                                            "flag": true, "list": [1]})"));
  EXPECT_EQ(Settings::GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(Settings::GetInt("absent", 9), 9);
  EXPECT_EQ(Settings::GetFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(Settings::GetInt("text", -1), -1);
  EXPECT_EQ(Settings::GetString("whole", "none"), "none");
  EXPECT_EQ(Settings::GetFloat("whole"), 7.0f);
  EXPECT_EQ(Settings::GetInt("fraction", -1), -1);
  // 3000000000 is above INT_MAX (2147483647), so the default comes back instead of a wrapped
  // number. In the same way 2.5 is not cut to 2.
  EXPECT_EQ(Settings::GetInt("huge", -1), -1);
  EXPECT_EQ(Settings::GetInt("flag", -1), -1);
  EXPECT_TRUE(Settings::HasKey("list"));
}

TEST_F(SettingsTest, DeletedKeysStayDeletedAndOtherKeysAreKept) {
  Settings::SetString("keep", "a");
  Settings::SetString("drop", "b");
  ASSERT_TRUE(Settings::Save());
  Reload();
  EXPECT_TRUE(Settings::HasKey("drop"));
  Settings::DeleteKey("drop");
  Settings::DeleteKey("never set");
  EXPECT_FALSE(Settings::HasKey("drop"));
  ASSERT_TRUE(Settings::Save());
  Reload();
  EXPECT_FALSE(Settings::HasKey("drop"));
  EXPECT_EQ(Settings::GetString("keep"), "a");
}

TEST_F(SettingsTest, SavingBeforeAnyReadKeepsWhatTheFileHeld) {
  ASSERT_TRUE(Files::WriteAtomic(File(), R"({"Languege": "German"})"));
  // Nothing has been read yet, so a Save that wrote just the empty memory would wipe the file.
  ASSERT_TRUE(Settings::Save());
  Reload();
  EXPECT_EQ(Settings::GetString("Languege"), "German");
}

TEST_F(SettingsTest, ACorruptFileIsReportedSetAsideAndTheStoreStartsEmpty) {
  // Several of these are well-formed JSON and still count as corrupt: a root that is not an
  // object, a number beyond the range of a double, and arrays nested 300 deep. The string with the
  // zero byte needs its length given, or it would end at that byte.
  const std::vector<std::string> corrupt = {"{\"Languege\": \"Eng", "[1, 2]", "", "\"text\"", std::string("\0\xff", 2),
                                            "{\"volume\": 1e999}", "{\"a\": " + std::string(300, '[') + std::string(300, ']') + "}"};
  std::vector<std::string> expected = {"settings.json"};
  for (size_t i = 0; i < corrupt.size(); ++i) {
    ASSERT_TRUE(Files::WriteAtomic(File(), corrupt[i]));
    Reload();
    // Cleared after Reload, so the warning counted below comes from the read that HasKey sets off.
    Log::ResetCounters();
    EXPECT_FALSE(Settings::HasKey("Languege"));
    EXPECT_GE(Log::WarningCount(), 1);
    EXPECT_NE(Log::LastWarning().find(File().string()), std::string::npos) << Log::LastWarning();

    // Each corrupt file keeps a name of its own: .corrupt for the first, then .corrupt.1 up to
    // .corrupt.6, so an earlier one is not overwritten.
    const std::string aside = i == 0 ? "settings.json.corrupt" : "settings.json.corrupt." + std::to_string(i);
    expected.insert(expected.begin() + 1 + static_cast<std::ptrdiff_t>(i), aside);
    EXPECT_EQ(Files::ReadAll(_dir / aside), corrupt[i]);

    Settings::SetString("Languege", "English");
    ASSERT_TRUE(Settings::Save());
    Reload();
    EXPECT_EQ(Settings::GetString("Languege"), "English");
    EXPECT_EQ(Log::ErrorCount(), 0);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderNames(), expected);
}

TEST_F(SettingsTest, TheWarningForACorruptFileSaysWhereItBrokeAndWhereItWent) {
  ASSERT_TRUE(Files::WriteAtomic(File(), "{\n  \"a\": 1,\n  oops\n}"));
  // "a" stands before the break in the third line, yet it is not rescued: a file is taken whole or
  // not at all.
  EXPECT_FALSE(Settings::HasKey("a"));
  ASSERT_EQ(Log::WarningCount(), 1);
  const std::string& warning = Log::LastWarning();
  EXPECT_NE(warning.find(File().string()), std::string::npos) << warning;
  EXPECT_NE(warning.find("line 3"), std::string::npos) << warning;
  EXPECT_NE(warning.find("settings.json.corrupt"), std::string::npos) << warning;
}

TEST_F(SettingsTest, SaveCreatesTheFolderAndTheDefaultFileIsInThePersistentDataFolder) {
  engine::Paths::SetPersistentData(_dir / "data" / "kestra");
  // An empty path selects the default, which follows the persistent data folder overridden above.
  Settings::SetFilePath({});
  EXPECT_EQ(Settings::FilePath(), _dir / "data" / "kestra" / "settings.json");
  Settings::SetInt("volume", 3);
  ASSERT_TRUE(Settings::Save());
  EXPECT_TRUE(Files::Exists(_dir / "data" / "kestra" / "settings.json"));
}

TEST_F(SettingsTest, ASaveThatCannotWriteReportsItAndLeavesTheOldFile) {
  ASSERT_TRUE(Files::WriteAtomic(_dir / "blocker", "not a folder"));
  // The parent of this path is a regular file, so the folder that Save would need cannot be
  // created.
  Settings::SetFilePath(_dir / "blocker" / "settings.json");
  Settings::SetInt("volume", 3);
  EXPECT_FALSE(Settings::Save());
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_NE(Log::LastError().find("blocker"), std::string::npos) << Log::LastError();
  EXPECT_EQ(Files::ReadAll(_dir / "blocker"), "not a folder");
}

TEST_F(SettingsTest, ASettingsPathThatIsAFolderIsNeverOverwritten) {
  fs::create_directories(File() / "inside");
  Reload();
  EXPECT_FALSE(Settings::HasKey("volume"));
  EXPECT_EQ(Log::WarningCount(), 1);
  EXPECT_FALSE(Settings::Save());
  EXPECT_TRUE(fs::is_directory(File() / "inside"));
}

TEST_F(SettingsTest, APipeInPlaceOfTheFileIsReadWithoutWaitingAndNeverOverwritten) {
  // Opening a pipe for reading normally blocks until a writer comes, and none does here, so the
  // kind of file has to be checked first or the test would hang.
  ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
  Reload();
  EXPECT_FALSE(Settings::HasKey("volume"));
  EXPECT_EQ(Log::WarningCount(), 1);
  EXPECT_NE(Log::LastWarning().find("not a regular file"), std::string::npos) << Log::LastWarning();
  EXPECT_FALSE(Settings::Save());
  EXPECT_TRUE(fs::is_fifo(File()));
}

TEST_F(SettingsTest, InvalidUtf8IsSavedWithoutFailing) {
  // The lengths are in bytes. 0xff cannot occur in UTF-8, and 0xc3 lacks its second byte; each is
  // saved as the replacement character U+FFFD, whose bytes are EF BF BD.
  Settings::SetString(std::string("key\xff", 4), std::string("\xc3 value", 7));
  ASSERT_TRUE(Settings::Save());
  Reload();
  EXPECT_EQ(Settings::GetString("key\xEF\xBF\xBD"), "\xEF\xBF\xBD value");
}

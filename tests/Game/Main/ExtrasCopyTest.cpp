// Copies of wallpapers and tracks into the documents folder: only plain files of their own folder,
// by base name, into the copy folder, atomically, and a failure reported as one.
#include "Game/Main/ExtrasCopy.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Paths.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Main::ExtrasCopy;

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read at once.
void ExtrasCopyTestWrite(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Lists the names in a folder. With the error code, a folder that does not exist gives an empty
// list instead of an exception, so "never created" and "empty" look the same to the callers.
// Sorting is needed because the order of directory iteration is unspecified.
std::vector<std::string> ExtrasCopyTestEntries(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `body` in a forked child and returns its exit code (-1 when it did not exit normally).
int ExtrasCopyInChild(const std::function<int()>& body) {
  pid_t child = ::fork();
  // _exit ends the child without running destructors or exit handlers or flushing buffers
  // inherited from the parent, so the fixture and the test report are dealt with in the parent
  // alone.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each test gets a fresh tree: Temple.png inside the wallpapers folder and secret.png two levels
// above it, which is where "../../secret.png" leads. The copy folder is not created here, so a
// test that needs it beforehand makes it itself.
class ExtrasCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Source());
    ExtrasCopyTestWrite(Source() / "Temple.png", "temple picture");
    ExtrasCopyTestWrite(folder / "secret.png", "outside the wallpapers");
  }
  // The documents path is static and outlives the test, so it is cleared here.
  void TearDown() override { engine::Paths::SetDocuments({}); }
  fs::path Source() const { return folder / "content" / "Wallpapers"; }
  fs::path Target() const { return folder / "Documents" / "Kestra"; }

  testsupport::TempFolder folder;
};

// The cases cover separators, reserved punctuation, control characters including 0x7F, and spaces
// and dots at the ends. Inner spaces stay: "Kestra: Gods:of:Stone" loses three colons but keeps
// its space. A name made up only of removable characters ends up empty, and UTF-8 letters pass
// unchanged.
TEST(ExtrasCopyFolderNameTest, EveryCharacterInvalidInAFolderNameIsRemoved) {
  struct Case {
    std::string product;
    std::string folder;
  };
  const std::vector<Case> cases = {
      {"Kestra", "Kestra"},
      {"Kestra: Gods:of:Stone", "Kestra GodsofStone"},
      {"A/B\\C*D?E\"F<G>H|I", "ABCDEFGHI"},
      {std::string("Tab\tNew\nLine\x01\x7F"), "TabNewLine"},
      {"  Trailing dots. . ", "Trailing dots"},
      {"../..", ""},
      {":/:", ""},
      {"Ünïcödé ok", "Ünïcödé ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtrasCopy::FolderName(c.product), c.folder) << c.product;
}

TEST_F(ExtrasCopyTest, TheCopyFolderIsTheProductFolderInTheDocumentsFolder) {
  engine::Paths::SetDocuments(folder / "Documents");
  EXPECT_EQ(ExtrasCopy::TargetFolder(), Target());
}

TEST_F(ExtrasCopyTest, AFileIsCopiedByItsBaseNameOnlyAndReplacesAnOlderCopy) {
  fs::create_directories(Target());
  ExtrasCopyTestWrite(Target() / "Temple.png", "older copy");
  // All three names reduce to Temple.png and are looked up in the source folder; the folders named
  // in the last two do not exist. The first round replaces the older copy, the others replace the
  // copy just made.
  for (const std::string& name : {std::string("Temple.png"), std::string("../../elsewhere/Temple.png"),
                                  (folder / "x" / "Temple.png").string()}) {
    engine::Files::Result copied = ExtrasCopy::Copy(Source(), name, Target());
    ASSERT_TRUE(copied) << name << ": " << copied.error;
    EXPECT_EQ(engine::Files::ReadAll(Target() / "Temple.png"), "temple picture") << name;
    // A single entry also shows that no temporary file stays behind.
    EXPECT_EQ(ExtrasCopyTestEntries(Target()), std::vector<std::string>{"Temple.png"}) << name;
  }
  EXPECT_EQ(ExtrasCopyTestEntries(folder / "Documents"), std::vector<std::string>{"Kestra"});
}

// The name is used byte for byte: "%2e%2e" is not decoded to dots, and "#" and "?" do not cut it
// short.
TEST_F(ExtrasCopyTest, AFileNameWithOddCharactersIsCopiedUnderThatName) {
  const std::string odd = "Grove #1 %2e%2e ?*:|.png";
  ExtrasCopyTestWrite(Source() / odd, "odd picture");
  ASSERT_TRUE(ExtrasCopy::Copy(Source(), odd, Target()));
  EXPECT_EQ(engine::Files::ReadAll(Target() / odd), "odd picture");
  EXPECT_EQ(ExtrasCopyTestEntries(Target()), std::vector<std::string>{odd});
}

// Each name fails once it is reduced to its last part: "../secret.png" becomes secret.png, which
// is not in the source folder, "Temple.png/.." becomes "..", and "" and "/" leave no usable name.
// Every refusal must also carry an error text.
TEST_F(ExtrasCopyTest, HostileNamesCopyNothingFromOutsideTheFolder) {
  for (const std::string& name : {std::string("../secret.png"), std::string("../../secret.png"), (folder / "secret.png").string(),
                                  std::string(".."), std::string("."), std::string(""), std::string("/"),
                                  std::string("Temple.png/.."), std::string("Wallpapers")}) {
    engine::Files::Result copied = ExtrasCopy::Copy(Source(), name, Target());
    EXPECT_FALSE(copied) << name;
    EXPECT_FALSE(copied.error.empty()) << name;
  }
  EXPECT_TRUE(ExtrasCopyTestEntries(Target()).empty());
}

TEST_F(ExtrasCopyTest, ASymbolicLinkInTheFolderIsNotCopied) {
  fs::create_symlink(folder / "secret.png", Source() / "Link.png");
  fs::create_directories(folder / "elsewhere");
  ExtrasCopyTestWrite(folder / "elsewhere" / "Far.png", "far away");
  // With "sub" a link to a folder, "sub/Far.png" would be reachable if the whole path were
  // followed. Its base name, Far.png, is not in the source folder itself.
  fs::create_directory_symlink(folder / "elsewhere", Source() / "sub");
  for (const std::string& name : {std::string("Link.png"), std::string("sub/Far.png"), std::string("sub")}) {
    engine::Files::Result copied = ExtrasCopy::Copy(Source(), name, Target());
    EXPECT_FALSE(copied) << name;
  }
  EXPECT_TRUE(ExtrasCopyTestEntries(Target()).empty());
}

// Writing through the link would overwrite victim.txt, so the link itself has to give way to a
// plain file.
TEST_F(ExtrasCopyTest, ALinkStandingInTheCopyFolderIsReplacedNotFollowed) {
  fs::create_directories(Target());
  ExtrasCopyTestWrite(folder / "victim.txt", "must stay");
  fs::create_symlink(folder / "victim.txt", Target() / "Temple.png");
  ASSERT_TRUE(ExtrasCopy::Copy(Source(), "Temple.png", Target()));
  EXPECT_EQ(engine::Files::ReadAll(folder / "victim.txt"), "must stay");
  EXPECT_FALSE(fs::is_symlink(Target() / "Temple.png"));
  EXPECT_EQ(engine::Files::ReadAll(Target() / "Temple.png"), "temple picture");
}

TEST_F(ExtrasCopyTest, ACopyIntoAReadOnlyFolderFailsAndLeavesTheOldCopyAndNoTemporaryFile) {
  fs::create_directories(Target());
  ExtrasCopyTestWrite(Target() / "Temple.png", "older copy");
  // Without the write bit no entry can be created or renamed in the folder, while read and execute
  // still let the test list and read it.
  fs::permissions(Target(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Folder permissions do not bind the superuser, so then the copy is made as "nobody".
  const int code = ExtrasCopyInChild([&] {
    // The group is changed first, because a process that has given up the superuser's id may no
    // longer change its group. Exit codes: 2 the ids could not be changed, 1 the copy succeeded, 3
    // the error does not name the file, 0 the expected failure.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    engine::Files::Result copied = ExtrasCopy::Copy(Source(), "Temple.png", Target());
    return copied ? 1 : (copied.error.find("Temple.png") != std::string::npos ? 0 : 3);
  });
  // Write access comes back before the checks, so the temporary folder can be removed even if one
  // of them fails.
  fs::permissions(Target(), fs::perms::owner_all);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(engine::Files::ReadAll(Target() / "Temple.png"), "older copy");
  EXPECT_EQ(ExtrasCopyTestEntries(Target()), std::vector<std::string>{"Temple.png"});
}

// A folder cannot be made where a file stands, and that file must survive the attempt. An empty
// target path is refused as well.
TEST_F(ExtrasCopyTest, AFileWhereTheCopyFolderShouldBeFailsTheCopy) {
  fs::create_directories(Target().parent_path());
  ExtrasCopyTestWrite(Target(), "not a folder");
  EXPECT_FALSE(ExtrasCopy::Copy(Source(), "Temple.png", Target()));
  EXPECT_EQ(engine::Files::ReadAll(Target()), "not a folder");
  EXPECT_FALSE(ExtrasCopy::Copy(Source(), "Temple.png", fs::path()));
}

// The folder in the way is not empty, so its inner folder shows that nothing was cleared to make
// room.
TEST_F(ExtrasCopyTest, AFolderInTheWayOfTheCopyIsLeftAlone) {
  fs::create_directories(Target() / "Temple.png" / "inside");
  EXPECT_FALSE(ExtrasCopy::Copy(Source(), "Temple.png", Target()));
  EXPECT_TRUE(fs::is_directory(Target() / "Temple.png" / "inside"));
}

}  // namespace

/*
 * Exercises engine::Files on real temporary folders: atomic writes, reading, copying, listing,
 * folder operations and file locks. The write cases share one pattern: cause a success or a
 * failure, then check the target's bytes and list the folder to find leftovers. Conditions that
 * would disturb the test process, such as a changed user or a file size limit, are set up in a
 * forked child that reports through its exit code. The lock cases use a child as well, to try the
 * same file from another process.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Files;
using testsupport::TempFolder;

namespace {

// Keeps the order of the input, so comparing the result also checks how the list was sorted.
std::vector<std::string> Names(const std::vector<fs::path>& paths) {
  std::vector<std::string> names;
  for (const fs::path& path : paths) names.push_back(path.filename().string());
  return names;
}

// Runs `body` in a forked child and returns its exit code (-1 when it did not exit normally).
int RunInChild(const std::function<int()>& body) {
  pid_t child = ::fork();
  // _exit ends the child without running the exit handlers or flushing the stdio buffers it
  // inherited, so the parent's test output is not written twice.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal has no exit status, and -1 keeps that apart from the 0 that the
  // cases take as success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(FilesTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  TempFolder dir;
  const fs::path target = dir / "data.json";
  // "short" follows 200000 bytes to show that no tail of the longer content remains. The last
  // string needs its explicit length of 3, since otherwise it would end at the zero byte.
  const std::vector<std::string> contents = {"first", std::string(200000, 'x'), "short", "", std::string("a\0b", 3)};
  for (const std::string& content : contents) {
    ASSERT_TRUE(Files::WriteAtomic(target, content)) << content.size();
    EXPECT_EQ(Files::ReadAll(target), content);
    // The whole folder is listed, so a temporary file under whatever name would show up here.
    EXPECT_EQ(Names(Files::List(dir.Path())), std::vector<std::string>{"data.json"});
  }
}

TEST(FilesTest, WriteAtomicKeepsThePermissionsOfTheFileItReplaces) {
  TempFolder dir;
  const fs::path target = dir / "profile.dat";
  ASSERT_TRUE(Files::WriteAtomic(target, "old"));
  // This is mode 0640. The second write has to carry it over, because a replacement file starts
  // with permissions of its own.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Files::WriteAtomic(target, "new"));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(FilesTest, WriteIntoAMissingFolderFailsNamingThePathAndCreatesNothing) {
  TempFolder dir;
  const fs::path target = dir / "missing" / "data.json";
  Files::Result result = Files::WriteAtomic(target, "content");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
  // The error must not be avoided by creating the parent folder on the way.
  EXPECT_FALSE(Files::Exists(dir / "missing"));
}

TEST(FilesTest, WriteOverAFolderFailsAndRemovesTheTemporaryFile) {
  TempFolder dir;
  // The inner folder makes "taken" non-empty, and its survival shows that the failed write removed
  // nothing from it.
  fs::create_directories(dir / "taken" / "inside");
  EXPECT_FALSE(Files::WriteAtomic(dir / "taken", "content"));
  EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
  // List reports files and leaves folders out, so an empty result is right even though "taken"
  // still exists.
  EXPECT_TRUE(Files::List(dir.Path()).empty());
}

TEST(FilesTest, WriteIntoAReadOnlyFolderFailsAndLeavesTheOldFileWhole) {
  TempFolder dir;
  const fs::path target = dir / "data.json";
  ASSERT_TRUE(Files::WriteAtomic(target, "old content"));
  // Without write permission no entry can be added or renamed in the folder, while read and
  // execute still let it be listed and its files opened.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Folder permissions do not bind the superuser, so then the write is made as "nobody".
  int code = RunInChild([&] {
    // The group is changed first, because a process that has given up the superuser id may no
    // longer change it. Code 2 marks a failed setup, as distinct from 1 for a write that wrongly
    // succeeded.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    return Files::WriteAtomic(target, "new content") ? 1 : 0;
  });
  // Made writable again before the checks, since files cannot be deleted from a read-only folder
  // by an ordinary user.
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Files::ReadAll(target), "old content");
  EXPECT_EQ(Names(Files::List(dir.Path())), std::vector<std::string>{"data.json"});
}

TEST(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFileWholeAndNoTemporaryFile) {
  TempFolder dir;
  const fs::path target = dir / "data.json";
  ASSERT_TRUE(Files::WriteAtomic(target, "old content"));
  // A file size limit makes the write fail part way through, whoever runs the test.
  int code = RunInChild([&] {
    // Passing the limit raises SIGXFSZ, which kills the process by default. Once it is ignored,
    // the write returns an error that WriteAtomic can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // 1 << 20 is 1048576 bytes, 256 times this limit, so the content cannot fit. The limit is set
    // in the child and does not affect the cases that follow.
    rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    return Files::WriteAtomic(target, std::string(1 << 20, 'n')) ? 1 : 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Files::ReadAll(target), "old content");
  EXPECT_EQ(Names(Files::List(dir.Path())), std::vector<std::string>{"data.json"});
}

TEST(FilesTest, ReadAllGivesNothingForWhatIsNotAReadableFile) {
  TempFolder dir;
  fs::create_directories(dir / "folder");
  EXPECT_FALSE(Files::ReadAll(dir / "absent.txt"));
  // On Linux a folder can be opened for reading and fails only when it is read, so this covers a
  // different failure from the absent file.
  EXPECT_FALSE(Files::ReadAll(dir / "folder"));
}

TEST(FilesTest, CopyReplacesTheTargetAndAFailedCopyLeavesItWhole) {
  TempFolder dir;
  ASSERT_TRUE(Files::WriteAtomic(dir / "from.ogg", std::string(100000, 's')));
  ASSERT_TRUE(Files::WriteAtomic(dir / "to.ogg", "old"));
  ASSERT_TRUE(Files::Copy(dir / "from.ogg", dir / "to.ogg"));
  EXPECT_EQ(Files::ReadAll(dir / "to.ogg"), std::string(100000, 's'));

  // The copy above replaced the target, so it is reset to known content that the failed copy must
  // leave alone.
  ASSERT_TRUE(Files::WriteAtomic(dir / "to.ogg", "old"));
  Files::Result failed = Files::Copy(dir / "absent.ogg", dir / "to.ogg");
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.error.find("absent.ogg"), std::string::npos) << failed.error;
  EXPECT_EQ(Files::ReadAll(dir / "to.ogg"), "old");
  EXPECT_EQ(Names(Files::List(dir.Path())), (std::vector<std::string>{"from.ogg", "to.ogg"}));
}

TEST(FilesTest, ListGivesTheMatchingFilesSortedByName) {
  TempFolder dir;
  for (const char* name : {"b.png", "a.png", "C.PNG", "notes.txt", "png", "d.png.bak"}) {
    ASSERT_TRUE(Files::WriteAtomic(dir / name, ""));
  }
  // Its name matches ".png" but it is a folder, so none of the lists below contains it.
  fs::create_directories(dir / "folder.png");
  struct Case {
    std::string extension;
    std::vector<std::string> names;
  };
  // The extension matches without regard to case and with or without its dot. "png" has no
  // extension and that of "d.png.bak" is ".bak", so neither matches. Sorting is by character code,
  // which puts "C" (67) before "a" (97). An empty extension selects all six files.
  const std::vector<Case> cases = {
      {".png", {"C.PNG", "a.png", "b.png"}},
      {"png", {"C.PNG", "a.png", "b.png"}},
      {".txt", {"notes.txt"}},
      {".wav", {}},
      {"", {"C.PNG", "a.png", "b.png", "d.png.bak", "notes.txt", "png"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(Files::List(dir.Path(), c.extension)), c.names) << c.extension;
  EXPECT_TRUE(Files::List(dir / "absent", ".png").empty());
}

TEST(FilesTest, FolderOperations) {
  TempFolder dir;
  ASSERT_TRUE(Files::CreateDirectories(dir / "a" / "b" / "c"));
  // A folder that already exists counts as success, whereas a file in that place, checked below,
  // is an error.
  EXPECT_TRUE(Files::CreateDirectories(dir / "a" / "b"));
  ASSERT_TRUE(Files::WriteAtomic(dir / "a" / "file", "x"));
  EXPECT_FALSE(Files::CreateDirectories(dir / "a" / "file"));

  ASSERT_TRUE(Files::Rename(dir / "a" / "file", dir / "a" / "moved"));
  EXPECT_FALSE(Files::Exists(dir / "a" / "file"));
  EXPECT_EQ(Files::ReadAll(dir / "a" / "moved"), "x");
  // The source was moved away above, so renaming it again has to fail.
  EXPECT_FALSE(Files::Rename(dir / "a" / "file", dir / "a" / "again"));

  EXPECT_TRUE(Files::Remove(dir / "a" / "moved"));
  EXPECT_FALSE(Files::Exists(dir / "a" / "moved"));
  // Removing what is already gone succeeds, so callers can repeat a removal without checking for
  // the file first.
  EXPECT_TRUE(Files::Remove(dir / "a" / "moved"));
  EXPECT_FALSE(Files::Remove(dir / "a"));  // not empty
  EXPECT_TRUE(Files::Exists(dir / "a" / "b" / "c"));
}

TEST(FilesTest, ALockExcludesASecondLockOnTheSameFileUntilReleased) {
  TempFolder dir;
  const fs::path file = dir / "unique.tmp";
  Files::Lock first(file);
  ASSERT_TRUE(first.Taken()) << first.Error();

  // A second open of the file, in this process or another, is a separate holder.
  Files::Lock second(file);
  // Taken and Busy answer different questions: Busy says that the lock was refused because another
  // holder has it.
  EXPECT_FALSE(second.Taken());
  EXPECT_TRUE(second.Busy());
  EXPECT_NE(second.Error().find(file.string()), std::string::npos) << second.Error();
  EXPECT_EQ(RunInChild([&] { return Files::Lock(file).Busy() ? 0 : 1; }), 0);

  // The lock moves with the object and is not dropped on the way: the attempt two lines below is
  // still refused.
  Files::Lock moved = std::move(first);
  EXPECT_TRUE(moved.Taken());
  EXPECT_FALSE(Files::Lock(file).Taken());

  moved.Release();
  EXPECT_FALSE(moved.Taken());
  // The child's lock is a temporary that ends with the child, so the file is free again for
  // `again`.
  EXPECT_EQ(RunInChild([&] { return Files::Lock(file).Taken() ? 0 : 1; }), 0);
  Files::Lock again(file);
  EXPECT_TRUE(again.Taken());
}

TEST(FilesTest, ALockThatCannotOpenItsFileSaysSoAndIsNotBusy) {
  TempFolder dir;
  Files::Lock lock(dir / "missing" / "unique.tmp");
  EXPECT_FALSE(lock.Taken());
  // Busy must stay false here, or a missing folder would be mistaken for another holder of the
  // lock.
  EXPECT_FALSE(lock.Busy());
  EXPECT_NE(lock.Error().find("unique.tmp"), std::string::npos) << lock.Error();
}

// Two `kestra` processes on one profiles folder: the second finds the first running and quits
// without touching the first one's files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kSecondInstanceContent = std::string(KESTRA_FIXTURES_DIR) + "/app/startup";

// Starts the built game with these arguments, its output going to files in `folder`.
pid_t Start(const std::vector<std::string>& arguments, const fs::path& folder, const std::string& name) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const std::string out = (folder / (name + ".out")).string();
  const std::string err = (folder / (name + ".err")).string();
  if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(120);
  std::vector<char*> argv;
  std::string program = KESTRA_BINARY;
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(121);
}

// Every file of the folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, long long>> Snapshot(const fs::path& folder) {
  std::map<std::string, std::pair<std::string, long long>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    struct stat info {};
    ::stat(entry.path().c_str(), &info);
    const long long modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    files[entry.path().filename().string()] = {engine::Files::ReadAll(entry.path()).value_or(""), modified};
  }
  return files;
}

TEST(SecondInstanceTest, ASecondInstanceQuitsAndLeavesTheFirstOnesFilesAlone) {
  testsupport::TempFolder folder;
  const fs::path profiles = folder.Path() / "profiles";
  const pid_t first = Start({"--headless", "--content", kSecondInstanceContent, "--profiles", profiles.string(), "--frames", "1000000000",
                             "--report", (folder.Path() / "first.json").string()},
                            folder.Path(), "first");
  ASSERT_GT(first, 0);
  // The first instance is up once it has written its index of players (after taking the lock).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(profiles / "profiles.collection") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(fs::exists(profiles / "profiles.collection")) << "the first instance did not start";
  const auto before = Snapshot(profiles);
  ASSERT_EQ(before.count("unique.tmp"), 1u);

  const pid_t second = Start({"--headless", "--content", kSecondInstanceContent, "--profiles", profiles.string(), "--frames", "10",
                              "--report", (folder.Path() / "second.json").string()},
                             folder.Path(), "second");
  ASSERT_GT(second, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(second, &status, 0), second);
  const std::string said = engine::Files::ReadAll(folder.Path() / "second.err").value_or("");
  ASSERT_TRUE(WIFEXITED(status)) << said;
  EXPECT_EQ(WEXITSTATUS(status), 3) << said;
  EXPECT_NE(said.find("another instance of the game is running"), std::string::npos) << said;
  // It quit at once: no report, and the first instance's files as they were, to the byte and time.
  EXPECT_FALSE(fs::exists(folder.Path() / "second.json"));
  EXPECT_EQ(Snapshot(profiles), before);

  // The first one still runs; once it is gone, the next start takes the lock.
  EXPECT_EQ(::waitpid(first, &status, WNOHANG), 0);
  ASSERT_EQ(::kill(first, SIGKILL), 0);
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  const pid_t third = Start({"--headless", "--content", kSecondInstanceContent, "--profiles", profiles.string(), "--frames", "10",
                             "--report", (folder.Path() / "third.json").string()},
                            folder.Path(), "third");
  ASSERT_EQ(::waitpid(third, &status, 0), third);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << engine::Files::ReadAll(folder.Path() / "third.err").value_or("");
  EXPECT_TRUE(fs::exists(folder.Path() / "third.json"));
  EXPECT_TRUE(fs::exists(profiles / "unique.tmp"));
}

}  // namespace

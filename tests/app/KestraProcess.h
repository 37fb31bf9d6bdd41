#pragma once

// Runs the built `kestra` command in a child process, for tests of what a whole run does.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"

namespace testsupport {

struct KestraFinished {
  bool exited = false;  // false: it was still running at the deadline and was killed
  int status = -1;
  std::string output;  // standard output (the log) and standard error
};

// Runs the built game with these arguments and waits at most `seconds`. HOME and the XDG folders
// point into `folder`. As another user than root when `asNobody` is set (root reads any file,
// whatever its permissions).
inline KestraFinished RunKestraProcess(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                                       int seconds, bool asNobody = false) {
  const std::filesystem::path outFile = folder / "kestra.out";
  const std::filesystem::path errFile = folder / "kestra.err";
  const pid_t child = ::fork();
  if (child == 0) {
    if (!std::freopen(outFile.c_str(), "w", stdout) || !std::freopen(errFile.c_str(), "w", stderr)) ::_exit(120);
    const std::string home = (folder / "home").string();
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    if (asNobody && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(122);
    std::vector<char*> argv;
    std::string program = KESTRA_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(121);
  }
  KestraFinished finished;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  bool done = false;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(child, &status, WNOHANG) == child) {
      done = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (done) {
    finished.exited = WIFEXITED(status);
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  } else {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  finished.output = engine::Files::ReadAll(outFile).value_or("") + engine::Files::ReadAll(errFile).value_or("");
  return finished;
}

}  // namespace testsupport

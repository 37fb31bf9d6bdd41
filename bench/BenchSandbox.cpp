/*
 * Gives a benchmark program private folders and points the process at them. The first call to Root
 * builds the sandbox, changing both the environment variables and the engine's own paths, and
 * Folder hands out emptied subfolders of it. Root must therefore be called before any code looks
 * up a user folder.
 */
#include "BenchSandbox.h"

#include <stdlib.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Paths.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

class SandboxFolder {
 public:
  SandboxFolder() {
    // Made from the real temporary folder, before TMPDIR points into the sandbox.
    std::string pattern = (fs::temp_directory_path() / "kestra-bench-XXXXXX").string();
    // mkdtemp writes the final name into the pattern, which then becomes the root.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder for the benchmarks");
    _root = pattern;
    const fs::path home = _root / "home";
    const std::pair<const char*, fs::path> variables[] = {
        {"HOME", home},
        {"XDG_DATA_HOME", home / ".local/share"},
        {"XDG_CONFIG_HOME", home / ".config"},
        {"XDG_CACHE_HOME", home / ".cache"},
        {"XDG_STATE_HOME", home / ".local/state"},
        {"TMPDIR", _root / "tmp"},
    };
    for (const auto& [name, folder] : variables) {
      fs::create_directories(folder);
      ::setenv(name, folder.c_str(), 1);
    }
    fs::create_directories(home / "Documents");
    fs::create_directories(_root / "profiles");
    engine::Paths::SetHome(home);
    engine::Paths::SetPersistentData(home / ".local/share/kestra");
    engine::Paths::SetApplicationData(home / ".local/share");
    engine::Paths::SetDocuments(home / "Documents");
    Vantor::Common::Profiles::ProfileManager::SetProfilesPath(_root / "profiles");
  }
  ~SandboxFolder() {
    // An error code is used because a destructor must not throw; a failed removal is only printed.
    std::error_code error;
    fs::remove_all(_root, error);
    if (error) std::fprintf(stderr, "could not remove %s: %s\n", _root.c_str(), error.message().c_str());
  }
  SandboxFolder(const SandboxFolder&) = delete;
  SandboxFolder& operator=(const SandboxFolder&) = delete;

  const fs::path& Path() const { return _root; }

 private:
  fs::path _root;
};

}  // namespace

const std::filesystem::path& BenchSandbox::Root() {
  // Built once, on the first call, and destroyed at normal program exit. If the constructor
  // throws, the next call tries again.
  static const SandboxFolder folder;
  return folder.Path();
}

std::filesystem::path BenchSandbox::Folder(const std::string& name) {
  const std::filesystem::path folder = Root() / "fixtures" / name;
  // Asking for the same name twice deletes the files of the first request, so fixtures alive
  // together need different names.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace bench

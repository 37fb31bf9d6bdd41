#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// A temporary home for one test process: HOME and the XDG data, config, cache and state folders
// point inside it while the object lives, and it is removed with everything in it at the end.
class UserFolders {
 public:
  UserFolders() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "kestra-home-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("cannot make the tests' home folder");
      return;
    }
    _root = pattern;
    Point("HOME", _root / "home");
    Point("XDG_DATA_HOME", _root / "home" / ".local" / "share");
    Point("XDG_CONFIG_HOME", _root / "home" / ".config");
    Point("XDG_CACHE_HOME", _root / "home" / ".cache");
    Point("XDG_STATE_HOME", _root / "home" / ".local" / "state");
    // A documents folder named in the environment would lie outside this home.
    ::unsetenv("XDG_DOCUMENTS_DIR");
  }
  ~UserFolders() {
    if (_root.empty()) return;
    std::error_code error;
    // Tests that take write permission away from a folder give it back, but never leave one behind.
    for (auto it = std::filesystem::recursive_directory_iterator(_root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    }
    std::filesystem::remove_all(_root, error);
  }
  UserFolders(const UserFolders&) = delete;
  UserFolders& operator=(const UserFolders&) = delete;

  bool Made() const { return !_root.empty(); }
  const std::filesystem::path& Root() const { return _root; }

 private:
  void Point(const char* name, const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    ::setenv(name, dir.c_str(), 1);
  }

  std::filesystem::path _root;
};

}  // namespace testsupport

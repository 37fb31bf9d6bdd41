#pragma once

#include <filesystem>

namespace engine {

// The folders the game reads and writes. Each can be overridden (tests, the command line);
// setting an empty path goes back to the default. Defaults are worked out on every call from
// the environment, so they follow changes to it.
//
// Linux defaults:
//   PersistentData   $XDG_DATA_HOME/kestra (XDG_DATA_HOME defaults to ~/.local/share)
//   ApplicationData  $XDG_DATA_HOME itself, the per-user roaming data folder
//   Home             $HOME, else the account's home folder
//   Documents        XDG_DOCUMENTS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs, else from the
//                    environment (an absolute path), else ~/Documents: what xdg-user-dir DOCUMENTS says
//   StreamingAssets  the nearest folder named "content" beside the executable's folder or
//                    one of its parents (the source tree it was built from), else beside the
//                    working folder or its parents, else ./content
class Paths {
 public:
  static std::filesystem::path PersistentData();
  static std::filesystem::path ApplicationData();
  static std::filesystem::path Home();
  static std::filesystem::path Documents();
  static std::filesystem::path StreamingAssets();

  static void SetPersistentData(const std::filesystem::path& dir);
  static void SetApplicationData(const std::filesystem::path& dir);
  static void SetHome(const std::filesystem::path& dir);
  static void SetDocuments(const std::filesystem::path& dir);
  static void SetStreamingAssets(const std::filesystem::path& dir);

  // Drops every override.
  static void ResetOverrides();

  // The first "content" folder found in `start` or one of its parents; empty when none.
  static std::filesystem::path FindContentFolder(const std::filesystem::path& start);
};

}  // namespace engine

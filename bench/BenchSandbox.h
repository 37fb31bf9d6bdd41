#pragma once

#include <filesystem>
#include <string>

namespace bench {

// Every benchmark program runs in folders of its own: a fresh folder under the system's temporary
// folder becomes HOME, the XDG data, config, cache and state homes, TMPDIR, the engine's persistent
// data, application data, home and documents folders and the profiles folder, before any benchmark
// runs. Nothing a benchmark writes reaches the user's real folders, and two programs run side by
// side never share a file. The folder goes, with everything in it, when the program exits.
class BenchSandbox {
 public:
  // Made on the first call (RunWithRatios makes it before anything runs).
  static const std::filesystem::path& Root();
  // A fresh folder inside the sandbox, for one fixture's files.
  static std::filesystem::path Folder(const std::string& name);
};

}  // namespace bench

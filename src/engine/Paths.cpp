/*
 * Works out each folder afresh on every call: an override held in one shared, process-wide record
 * wins, then come the environment, files and built-in fallbacks. The defaults build on one
 * another, since the data, config and documents folders all start from the home folder, so
 * overriding home moves them too unless an XDG variable or an override of their own decides first.
 * Nothing here creates a folder or checks that it exists, except the search for the content
 * folder.
 */
#include "engine/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/Files.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// An empty path means that folder has no override.
struct Overrides {
  fs::path persistentData;
  fs::path applicationData;
  fs::path home;
  fs::path documents;
  fs::path streamingAssets;
};

// Built on first use, so a setter called during static initialization in another source file still
// finds it constructed.
Overrides& PathsState() {
  static Overrides overrides;
  return overrides;
}

// An XDG base-directory variable; relative values are to be ignored, like unset ones.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // The test for a leading slash also turns away an empty value, whose first character is the
  // terminator.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

fs::path DataHome() {
  if (auto dir = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dir;
  return Paths::Home() / ".local" / "share";
}

fs::path ConfigHome() {
  if (auto dir = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) return *dir;
  return Paths::Home() / ".config";
}

// Reads XDG_DOCUMENTS_DIR from a user-dirs.dirs file the way xdg-user-dir does: a value is
// "$HOME/..." or an absolute path in double quotes, backslash escapes the next character,
// other values are skipped, and the last valid line wins.
std::optional<fs::path> DocumentsFromUserDirs(const std::string& text, const fs::path& home) {
  std::optional<fs::path> found;
  std::istringstream lines(text);
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR";
  while (std::getline(lines, line)) {
    size_t at = line.find_first_not_of(" \t");
    // Only a prefix match: XDG_DOCUMENTS_DIR_OLD= gets past this line and is dropped by the next
    // test, which finds '_' where '=' must stand.
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
    at = line.find_first_not_of(" \t", at + key.size());
    if (at == std::string::npos || line[at] != '=') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line[at] != '"') continue;
    ++at;
    bool relativeToHome = false;
    if (line.compare(at, 5, "$HOME") == 0) {
      at += 5;
      // Rejects longer variable names such as $HOMEDIR; "$HOME" alone is accepted and means the
      // home folder itself.
      if (at < line.size() && line[at] != '/' && line[at] != '"') continue;
      relativeToHome = true;
    } else if (at >= line.size() || line[at] != '/') {
      continue;
    }
    std::string value;
    // A missing closing quote is tolerated: the value then runs to the end of the line.
    while (at < line.size() && line[at] != '"') {
      if (line[at] == '\\' && at + 1 < line.size()) ++at;
      value += line[at++];
    }
    if (relativeToHome) {
      // Joined as text because value is empty or starts with a slash, and the path operator /
      // would then discard home: /home/u and /Docs must give /home/u/Docs, not /Docs.
      found = home.string() + value;
    } else {
      found = fs::path(value);
    }
  }
  return found;
}

fs::path ExecutableFolder() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path Paths::PersistentData() {
  // An override is returned as it stands, with no subfolder appended.
  if (!PathsState().persistentData.empty()) return PathsState().persistentData;
  return DataHome() / "kestra";
}

fs::path Paths::ApplicationData() {
  if (!PathsState().applicationData.empty()) return PathsState().applicationData;
  return DataHome();
}

fs::path Paths::Home() {
  if (!PathsState().home.empty()) return PathsState().home;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return fs::path(home);
  // getpwuid returns storage that later calls may overwrite, so the folder is copied into a path
  // at once.
  if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && account->pw_dir != nullptr) {
    return fs::path(account->pw_dir);
  }
  std::error_code error;
  // With an error code this does not throw; on failure the result is an empty path.
  return fs::temp_directory_path(error);
}

fs::path Paths::Documents() {
  if (!PathsState().documents.empty()) return PathsState().documents;
  fs::path home = Home();
  if (auto text = Files::ReadAll(ConfigHome() / "user-dirs.dirs")) {
    if (auto dir = DocumentsFromUserDirs(*text, home)) return *dir;
  }
  // xdg-user-dir reads the variable from the file first and from the environment after it.
  if (auto dir = AbsoluteFromEnvironment("XDG_DOCUMENTS_DIR")) return *dir;
  return home / "Documents";
}

fs::path Paths::StreamingAssets() {
  if (!PathsState().streamingAssets.empty()) return PathsState().streamingAssets;
  if (fs::path exe = ExecutableFolder(); !exe.empty()) {
    if (fs::path found = FindContentFolder(exe); !found.empty()) return found;
  }
  std::error_code error;
  fs::path working = fs::current_path(error);
  if (!error) {
    if (fs::path found = FindContentFolder(working); !found.empty()) return found;
  }
  // Relative, so it follows the working folder at the time it is used.
  return fs::path("content");
}

fs::path Paths::FindContentFolder(const fs::path& start) {
  std::error_code error;
  for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
    fs::path candidate = dir / "content";
    // A candidate that cannot be examined counts as absent, and the search moves up.
    if (fs::is_directory(candidate, error)) return candidate;
    // The root is its own parent, so without this the loop would never end; a relative start ends
    // through the empty path instead. From /a/b the search tries /a/b/content, /a/content, then
    // /content.
    if (dir == dir.parent_path()) break;
  }
  return {};
}

void Paths::SetPersistentData(const fs::path& dir) { PathsState().persistentData = dir; }
void Paths::SetApplicationData(const fs::path& dir) { PathsState().applicationData = dir; }
void Paths::SetHome(const fs::path& dir) { PathsState().home = dir; }
void Paths::SetDocuments(const fs::path& dir) { PathsState().documents = dir; }
void Paths::SetStreamingAssets(const fs::path& dir) { PathsState().streamingAssets = dir; }
void Paths::ResetOverrides() { PathsState() = Overrides{}; }

}  // namespace engine

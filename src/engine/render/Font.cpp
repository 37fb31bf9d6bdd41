/*
 * Finds font files on disk and registers Font as an asset type with the single field "file".
 * Default() searches through FindInstalled(), which goes through the folders from
 * DataDirectories() in order, so a user's own copy of a font wins over a system one. Failures of
 * the file system give an empty path.
 */
#include "engine/render/Font.h"

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/content/Registration.h"

namespace engine {
namespace {
std::vector<std::filesystem::path> DataDirectories() {
  std::vector<std::filesystem::path> dirs;
  // A variable that is set but empty counts as unset; with neither one usable, only the system
  // directories are searched.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
    dirs.emplace_back(dataHome);
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dirs.push_back(std::filesystem::path(home) / ".local/share");
  }
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  std::stringstream list((dataDirs && *dataDirs) ? dataDirs : "/usr/local/share:/usr/share");
  for (std::string dir; std::getline(list, dir, ':');) {
    if (!dir.empty()) dirs.emplace_back(dir);
  }
  return dirs;
}
}  // namespace

Font::Font(std::filesystem::path file) : _file{file.generic_string(), file} {}

void Font::Describe(TypeDescription<Font>& d) { d.Field("file", &Font::_file); }

std::filesystem::path Font::FindInstalled(const std::string& fileName) {
  for (const auto& dir : DataDirectories()) {
    std::error_code error;
    const auto fonts = dir / "fonts";
    if (!std::filesystem::is_directory(fonts, error)) continue;
    // An error while walking ends the search of this directory only, and the next one is tried.
    for (auto it = std::filesystem::recursive_directory_iterator(
             fonts, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->path().filename() == fileName && it->is_regular_file(error)) return it->path();
    }
  }
  return {};
}

std::filesystem::path Font::BoldFaceOf(const std::filesystem::path& file) {
  if (file.empty()) return {};
  std::filesystem::path bold = file;
  // "fonts/Title.ttf" becomes "fonts/Title-Bold.ttf".
  bold.replace_filename(file.stem().string() + "-Bold" + file.extension().string());
  std::error_code error;
  return std::filesystem::is_regular_file(bold, error) ? bold : std::filesystem::path();
}

const Font& Font::Default() {
  // The search runs once, on the first call, so a font installed later is not noticed until the
  // process restarts.
  static const Font font(FindInstalled("DejaVuSans.ttf"));
  return font;
}

}  // namespace engine

ENGINE_REGISTER_ASSET(engine::Font, "Font")

#include "Game/Main/ExtrasCopy.h"

#include <system_error>

#include "Game/Profile/ProfileLocation.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Paths.h"

namespace Main {

namespace fs = std::filesystem;

namespace {

engine::Files::Result ExtrasCopyFailure(std::string why) { return {false, std::move(why)}; }

bool ExtrasCopyInvalidInFolderName(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string ExtrasCopy::FolderName(std::string_view productName) {
  std::string name;
  for (char c : productName) {
    if (!ExtrasCopyInvalidInFolderName(static_cast<unsigned char>(c))) name += c;
  }
  // A trailing dot or space is dropped by some file systems, which would make two names one.
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(name.begin());
  return name;
}

fs::path ExtrasCopy::TargetFolder() {
  const std::string folder = FolderName(Profile::ProfileLocation::ProductFolder());
  if (folder.empty()) return {};
  return engine::Paths::Documents() / folder;
}

std::string ExtrasCopy::TextWithPath(const std::string& localeKey, const fs::path& folder) {
  std::string text = Vantor::Common::Localization::LocalizationManager::GetText(localeKey);
  const std::string marker = "%PATH%";
  const std::string path = folder.string();
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + path.size())) {
    text.replace(at, marker.size(), path);
  }
  return text;
}

engine::Files::Result ExtrasCopy::Copy(const fs::path& sourceFolder, const std::string& name,
                                       const fs::path& targetFolder) {
  const fs::path base = fs::path(name).filename();
  if (base.empty() || base == "." || base == "..") {
    return ExtrasCopyFailure("cannot copy \"" + name + "\": not a file name");
  }
  if (targetFolder.empty()) return ExtrasCopyFailure("cannot copy \"" + name + "\": no folder to copy into");
  const fs::path source = sourceFolder / base;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(source, error);
  if (error || !fs::is_regular_file(status)) {
    return ExtrasCopyFailure("cannot copy " + source.string() + ": " +
                             (fs::is_symlink(status) ? "a symbolic link" : "not a regular file"));
  }
  // The file itself is no link; its folder, resolved, must be the source folder resolved, so no
  // link on the way leads the copy out of it.
  const fs::path folder = fs::canonical(sourceFolder, error);
  const fs::path resolved = error ? fs::path() : fs::canonical(source, error);
  if (error || resolved.parent_path() != folder) {
    return ExtrasCopyFailure("cannot copy " + source.string() + ": it does not lie in " + sourceFolder.string());
  }
  if (engine::Files::Result made = engine::Files::CreateDirectories(targetFolder); !made) return made;
  const fs::path target = targetFolder / base;
  if (target.parent_path() != targetFolder || fs::is_directory(fs::symlink_status(target, error))) {
    return ExtrasCopyFailure("cannot copy to " + target.string() + ": a folder is in the way");
  }
  // Files::Copy writes a temporary file beside the target and renames it over the target; a link
  // already standing there is replaced, never followed.
  return engine::Files::Copy(resolved, target);
}

}  // namespace Main

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Files.h"

namespace Main {

// Copies a wallpaper or a soundtrack file from its streaming-assets folder into the player's
// documents folder. Only a plain file that really lies in that folder leaves it, under its own
// base name, and only into the copy folder: a name from the data cannot reach anywhere else.
class ExtrasCopy {
 public:
  // The folder the extras are copied into: the documents folder joined with the product name.
  static std::filesystem::path TargetFolder();
  // The product name as a folder name: every character no file system allows in one (control
  // characters, / \ : * ? " < > |) removed, and trailing dots and spaces dropped. Empty when
  // nothing usable is left.
  static std::string FolderName(std::string_view productName);

  // The localized text of `localeKey` with "%PATH%" replaced by the folder.
  static std::string TextWithPath(const std::string& localeKey, const std::filesystem::path& folder);

  // Copies the file `name` (its base name only) of `sourceFolder` into `targetFolder` (created when
  // missing), replacing an older copy: the bytes go to a temporary file in the target folder that
  // is then renamed, so a failed copy never leaves half a file. Refused, with the reason, when the
  // source is not a regular file directly inside `sourceFolder` (a symbolic link, a folder, a name
  // leading out of it) or the target folder cannot be written.
  static engine::Files::Result Copy(const std::filesystem::path& sourceFolder, const std::string& name,
                                    const std::filesystem::path& targetFolder);
};

}  // namespace Main

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Vantor::Common::Profiles {

// Player names are used unchanged as file names ("Bob" is stored in "Bob.profile", the empty
// name in ".profile"), so the store admits only names that are a plain file name on every
// desktop and phone file system.
class ProfileFileName {
 public:
  static constexpr std::string_view Extension = ".profile";
  static constexpr std::size_t MaxBytes = 100;

  // Why `name` cannot be a player name, or empty when it can.
  static std::string Problem(std::string_view name);
  static bool IsValid(std::string_view name) { return Problem(name).empty(); }

  // The profile file of a valid name inside `directory`; empty when the name is not valid or
  // the path would leave the directory.
  static std::filesystem::path FileFor(const std::filesystem::path& directory, std::string_view name);

  // The form two names share when a file system that ignores case or normalises Unicode would
  // store them in one file: compatibility-normalised and case-folded without regard to locale.
  static std::string FoldedKey(std::string_view name);
  static bool SameFile(std::string_view a, std::string_view b) { return FoldedKey(a) == FoldedKey(b); }
};

}  // namespace Vantor::Common::Profiles

#pragma once

#include <filesystem>
#include <string_view>

namespace Profile {

// Where the profiles directory lies on each platform. Its last folder is always "CE".
class ProfileLocation {
 public:
  enum class Platform { Android, IOS, MacOS, Windows, Linux };

  // The maker, label and product folders of the desktop path; build settings.
  static std::string_view MakerFolder();
  static std::string_view LabelFolder();
  static std::string_view ProductFolder();

  static Platform Current();
  // Phones: the persistent data folder + "/saved/CE". macOS: ~/Library/Application Support/
  // maker/label/product/CE. Windows: the roaming application-data folder/maker/label/product/CE.
  // Linux: the XDG data folder ($XDG_DATA_HOME, else ~/.local/share)/maker/label/product/CE.
  static std::filesystem::path DirectoryFor(Platform platform);
  // The directory of this platform, or the one given on the command line (`--profiles DIR`).
  static std::filesystem::path Directory();
  // Empty goes back to the platform's directory.
  static void SetDirectoryOverride(std::filesystem::path directory);
};

}  // namespace Profile

// libFuzzer target: arbitrary bytes as the settings file. Reading never throws; what was read (or
// the empty store that replaced an unreadable file) saves and reads back the same.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

std::filesystem::path& SettingsFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  // The process id in the name gives fuzzers running side by side a folder each; they would
  // otherwise delete each other's files, since every input empties the folder.
  SettingsFolder() = std::filesystem::temp_directory_path() / ("kestra-settings-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(SettingsFolder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = SettingsFolder() / "settings.json";
  std::error_code ignored;
  // Files left by the previous input must not reach this one. Errors from opening the folder and
  // from the removals go into `ignored`.
  for (const auto& entry : std::filesystem::directory_iterator(SettingsFolder(), ignored)) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
  engine::Files::WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size));
  engine::Settings::SetFilePath(file);
  // Both rounds of reading need the same fallbacks: a missing volume then gives -7 before and
  // after the save and compares equal.
  const std::string language = engine::Settings::GetString("Languege", "none");
  const int volume = engine::Settings::GetInt("volume", -7);
  const float speed = engine::Settings::GetFloat("speed", -7.0f);
  // A failed save leaves nothing to compare, so the input ends here without counting as a crash.
  if (!engine::Settings::Save()) return 0;
  engine::Settings::SetFilePath(file);
  if (engine::Settings::GetString("Languege", "none") != language || engine::Settings::GetInt("volume", -7) != volume) {
    std::abort();
  }
  const float again = engine::Settings::GetFloat("speed", -7.0f);
  // NaN is unequal even to itself, so a NaN in both rounds is accepted separately.
  if (!(again == speed || (std::isnan(again) && std::isnan(speed)))) std::abort();
  return 0;
}

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The per-user key-value store: one JSON object in one file, by default "settings.json" in
// the persistent data folder. The file is read on first use; changes stay in memory until
// Save(). Keys and values are any strings; each key holds a string, an integer or a float.
// A getter returns its default when the key is missing or holds another kind of value
// (GetFloat also reads an integer). Used from the main thread only.
//
// A file that cannot be read as a JSON object is reported with a warning naming it, moved
// aside to "<file>.corrupt" (or "<file>.corrupt.N" when that is taken) and the store starts
// empty. If it cannot be moved aside, Save() refuses to overwrite it.
class Settings {
 public:
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Writes the store atomically, creating the folder when needed. Returns false, after
  // logging an error naming the file, when it could not be written. Invalid UTF-8 in keys
  // or values is written as U+FFFD; a float that is not finite is written as null, which
  // reads back as the default.
  static bool Save();

  // Uses another file; what was not saved is dropped and the new file is read on next use.
  // An empty path goes back to the default.
  static void SetFilePath(const std::filesystem::path& path);
  static std::filesystem::path FilePath();
};

}  // namespace engine

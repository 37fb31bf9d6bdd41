/*
 * Holds the settings as one JSON object in memory and moves it to and from disk as a whole.
 * Getters, setters and Save reach it through Values(), which loads the file on first use. Loading
 * also decides whether the file may be overwritten later, and Save obeys that decision. Pointing
 * the store at another file discards the values and lets the next access load again.
 */
#include "engine/Settings.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/content/JsonParser.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {
namespace {

struct Store {
  fs::path pathOverride;
  bool loaded = false;
  // False when the file on disk holds something we could not read and could not move away;
  // saving would destroy it.
  bool mayOverwrite = true;
  json values = json::object();
};

Store& SettingsState() {
  static Store store;
  return store;
}

std::string SettingsQuoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Moves an unreadable settings file out of the way so the player's next save does not
// destroy what may still be recovered from it. Returns where it went, or an error text.
bool SetAside(const fs::path& path, std::string& outcome) {
  // With ".corrupt" and ".corrupt.1" taken, the loop tries both and stops at ".corrupt.2". After
  // ".corrupt.1000" it gives up, and the second existence test turns that into a failure instead
  // of renaming onto an earlier copy.
  fs::path aside = path.string() + ".corrupt";
  for (int n = 1; Files::Exists(aside) && n <= 1000; ++n) aside = path.string() + ".corrupt." + std::to_string(n);
  Files::Result moved = Files::Exists(aside) ? Files::Result{false, "too many earlier copies"} : Files::Rename(path, aside);
  outcome = moved ? "it was moved to " + SettingsQuoted(aside) : "it could not be set aside (" + moved.error + ") and will not be overwritten";
  return moved.ok;
}

void Load() {
  Store& store = SettingsState();
  // Set before reading, so that a file that fails to load is tried and reported once, not on every
  // access.
  store.loaded = true;
  store.mayOverwrite = true;
  store.values = json::object();
  fs::path path = Settings::FilePath();
  // Settings are a few dozen keys; a file of megabytes is not ours.
  Files::ReadResult read = Files::Read(path, 4 * 1024 * 1024);
  // A missing file is the normal first run: the store stays empty and Save may create it.
  if (read.failure == Files::ReadFailure::Missing) return;
  std::string problem;
  if (read.failure == Files::ReadFailure::TooLarge) {
    problem = "it is too large";
  } else if (!read.bytes) {
    // Not readable (permissions, a pipe, a folder) does not mean damaged: leave it alone.
    Log::Warning(read.error + "; starting with empty settings, the file will not be overwritten");
    store.mayOverwrite = false;
    return;
  } else {
    JsonParser::Outcome parsed = JsonParser::Parse(*read.bytes);
    if (parsed.failure) {
      problem = parsed.failure->message + " at line " + std::to_string(parsed.failure->line) + ", column " +
                std::to_string(parsed.failure->column);
    } else if (parsed.value->is_object()) {
      store.values = std::move(*parsed.value);
      return;
    } else {
      problem = "it holds a JSON " + std::string(parsed.value->type_name()) + ", not an object";
    }
  }
  std::string outcome;
  // Once the damaged file has moved, its old path is free and saving can do no harm to it.
  store.mayOverwrite = SetAside(path, outcome);
  Log::Warning("settings file " + SettingsQuoted(path) + " is corrupt: " + problem + "; " + outcome + "; starting with empty settings");
}

json& Values() {
  if (!SettingsState().loaded) Load();
  return SettingsState().values;
}

// The result points into the live store, so use it before the key is deleted or the store is
// reloaded.
const json* Find(std::string_view key) {
  const json& values = Values();
  auto it = values.find(std::string(key));
  return it == values.end() ? nullptr : &*it;
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  const json* value = Find(key);
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Settings::SetString(std::string_view key, std::string_view value) { Values()[std::string(key)] = std::string(value); }

int Settings::GetInt(std::string_view key, int defaultValue) {
  const json* value = Find(key);
  if (value == nullptr) return defaultValue;
  // Unsigned values are tested first because is_number_integer() accepts them too. Read as signed,
  // 18446744073709551615 would become -1 and pass the range check below.
  if (value->is_number_unsigned()) {
    auto number = value->get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(number) : defaultValue;
  }
  if (value->is_number_integer()) {
    auto number = value->get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : defaultValue;
  }
  // A float ends here as well, so a stored 2.5 gives the default and is not rounded.
  return defaultValue;
}

void Settings::SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }

float Settings::GetFloat(std::string_view key, float defaultValue) {
  const json* value = Find(key);
  return value != nullptr && value->is_number() ? static_cast<float>(value->get<double>()) : defaultValue;
}

// The JSON value keeps a double, so 0.1f is saved with more digits than were typed, yet GetFloat
// narrows it back to the same float.
void Settings::SetFloat(std::string_view key, float value) { Values()[std::string(key)] = value; }

// True for a value of any kind, so a typed getter may still return its default for this key.
bool Settings::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Settings::DeleteKey(std::string_view key) { Values().erase(std::string(key)); }

bool Settings::Save() {
  // Must come before the overwrite check: if nothing has used the store yet, this loads the file
  // and so settles mayOverwrite. It also keeps a save without earlier access from replacing the
  // file with an empty object.
  const json& values = Values();
  fs::path path = FilePath();
  if (!SettingsState().mayOverwrite) {
    Log::Error("settings not saved: " + SettingsQuoted(path) + " holds unreadable data that would be lost");
    return false;
  }
  // A bare file name has no parent folder to create.
  if (path.has_parent_path()) {
    Files::Result folder = Files::CreateDirectories(path.parent_path());
    if (!folder) {
      Log::Error("settings not saved: " + folder.error);
      return false;
    }
  }
  // The default error handler would throw on invalid UTF-8.
  std::string text = values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  Files::Result written = Files::WriteAtomic(path, text);
  if (!written) {
    Log::Error("settings not saved: " + written.error);
    return false;
  }
  return true;
}

void Settings::SetFilePath(const fs::path& path) {
  Store& store = SettingsState();
  store.pathOverride = path;
  store.loaded = false;
  // The refusal applied to the previous file only.
  store.mayOverwrite = true;
  store.values = json::object();
}

fs::path Settings::FilePath() {
  if (!SettingsState().pathOverride.empty()) return SettingsState().pathOverride;
  return Paths::PersistentData() / "settings.json";
}

}  // namespace engine

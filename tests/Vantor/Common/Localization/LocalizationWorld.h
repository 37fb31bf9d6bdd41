#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationEvent.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "support/TempFolder.h"

namespace localizationtest {

inline std::filesystem::path FixtureContent(const std::string& name = "content") {
  return std::filesystem::path(KESTRA_FIXTURES_DIR) / "localization" / name;
}

// Sets the locale variables for the life of the object and puts the old values back after.
class LocaleEnvironment {
 public:
  explicit LocaleEnvironment(const char* lang = nullptr, const char* lcAll = nullptr) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    if (lang) ::setenv("LANG", lang, 1);
    if (lcAll) ::setenv("LC_ALL", lcAll, 1);
  }
  ~LocaleEnvironment() {
    for (size_t i = 0; i < _saved.size(); ++i) {
      if (_saved[i]) {
        ::setenv(kNames[i], _saved[i]->c_str(), 1);
      } else {
        ::unsetenv(kNames[i]);
      }
    }
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> _saved;
};

// What the bus delivered, in order, with the title's text at that moment.
struct EventLog {
  std::vector<std::string> seen;

  void OnLocalizationEvent(const Vantor::Common::Localization::LocalizationEvent& event) {
    using Vantor::Common::Localization::LocalizationEventType;
    const bool strings = event.EventSubtype() == LocalizationEventType::StringsLoaded;
    seen.push_back(std::string(strings ? "StringsLoaded" : "ImageLoaded") + " title=" +
                   Vantor::Common::Localization::LocalizationManager::GetString("title"));
  }
  void OnSceneSwitcherEvent(const Vantor::Common::SceneManagement::SceneSwitcherEvent& event) {
    seen.push_back("SceneSwitcher " + std::to_string(static_cast<int>(event.EventSubtype())));
  }
  void Listen() {
    auto* bus = Vantor::Common::Events::EventManager::Instance();
    bus->AddEventListener(this, &EventLog::OnLocalizationEvent);
    bus->AddEventListener(this, &EventLog::OnSceneSwitcherEvent);
  }
  void StopListening() {
    if (auto* bus = Vantor::Common::Events::EventManager::ExistingInstance()) {
      bus->RemoveEventListener(this, &EventLog::OnLocalizationEvent);
      bus->RemoveEventListener(this, &EventLog::OnSceneSwitcherEvent);
    }
  }
};

// A world whose streaming-assets folder is `content` and whose settings live in a temporary file,
// with the locale variables cleared. Scenes of `content` load through a content scene loader.
class LocalizationWorld {
 public:
  explicit LocalizationWorld(const std::filesystem::path& content, const char* lang = nullptr)
      : environment(lang), loader(database) {
    engine::Paths::SetStreamingAssets(content);
    engine::Settings::SetFilePath(settingsFolder / "settings.json");
    database.Load(content);
    world.SetSceneLoader(&loader);
    engine::Log::ResetCounters();
  }
  ~LocalizationWorld() {
    events.StopListening();
    world.Shutdown();
    engine::Settings::SetFilePath({});
    engine::Paths::ResetOverrides();
  }

  // Runs frames until the first table is in place; false when it never is.
  bool RunUntilInited(int frames = 10) {
    for (int i = 0; i < frames && !Vantor::Common::Localization::LocalizationManager::IsInited(); ++i) world.Step();
    return Vantor::Common::Localization::LocalizationManager::IsInited();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
  }
  // The stored language as it is in the settings file on disk.
  std::string StoredOnDisk() const {
    std::ifstream in(settingsFolder / "settings.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text;
  }

  LocaleEnvironment environment;
  testsupport::TempFolder settingsFolder;
  engine::ContentDatabase database;
  engine::ContentSceneLoader loader;
  engine::World world;
  EventLog events;
};

// A content folder of its own with the locale files a test writes.
class LocaleFolders {
 public:
  std::filesystem::path Content() const { return _folder / "content"; }
  void Write(const std::string& language, const std::string& text) const {
    std::filesystem::create_directories(Content() / "Localization" / language);
    std::ofstream(Content() / "Localization" / language / "locale.csv", std::ios::binary) << text;
  }

 private:
  testsupport::TempFolder _folder;
};

}  // namespace localizationtest

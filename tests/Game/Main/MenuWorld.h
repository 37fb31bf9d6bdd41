#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Game/Level/ActivePlayer.h"
#include "Game/Main/ProfileSettings.h"
#include "Game/Main/Window.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "Game/Startup/Preloader.h"
#include "Game/Startup/ScreensizeManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Localization/LocalizationWorld.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "engine/Files.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "support/GameWorld.h"
#include "support/SceneLookups.h"
#include "support/ScriptedInput.h"
#include "support/TempFolder.h"

namespace menutest {

inline std::filesystem::path ShippedContent() { return std::filesystem::path(KESTRA_SOURCE_DIR) / "content"; }

// The shipped main menu scene over a profiles folder of its own, in English, at 60 frames a second.
// Players can be put on disk before the scene is built (Prepare), as an earlier run would have left
// them.
class MenuWorld : public testsupport::GameWorld {
 public:
  // The players live in `profiles` (a folder of the test's, to keep them for a later run), else in
  // a folder of this world's own.
  explicit MenuWorld(std::filesystem::path profiles = {}, const std::filesystem::path& content = ShippedContent())
      : environment("en_US.UTF-8"), _profiles(std::move(profiles)) {
    SettingsInFolder(content);
    Profile::ProfileLocation::SetDirectoryOverride(ProfilesDir());
    Startup::ScreensizeManager::SetWindowedOverride(false);
    LoadContent(content);
  }

  std::filesystem::path ProfilesDir() const { return _profiles.empty() ? folder.Path() / "profiles" : _profiles; }
  // Players made by a run before this one: created in that order, the last one active.
  void Prepare(const std::vector<std::string>& names) {
    Profile::KestraPlayerProfile::Initialize();
    // The first name is given to the unnamed profile of the first start, as the menu does.
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i == 0) {
        Store()->RenameActiveProfile(names[i]);
      } else {
        Store()->SetActiveProfile<Profile::KestraPlayerProfile>(names[i]);
      }
    }
    Store()->SaveAtExit();
  }
  // Builds the scene and lets the language load and the first windows open.
  bool Build(int frames = 60, const std::string& scene = "Main") {
    if (!loaded || !world.LoadSceneNow(scene)) return false;
    Frames(frames);
    return true;
  }
  // The game's progress screen, as a scene switch shows it (started) and ends it (complete).
  Startup::Preloader* ShowProgressScreen() {
    auto* preloader = world.CreateObject("Preloader")->AddComponent<Startup::Preloader>();
    Announce(Vantor::Common::SceneManagement::SceneSwitcherEventType::SceneSwitchingStarted);
    return preloader;
  }
  static void Announce(Vantor::Common::SceneManagement::SceneSwitcherEventType type) {
    Vantor::Common::SceneManagement::SceneSwitcherEvent event(type, 1.0f);
    Vantor::Common::Events::EventManager::Instance()->DispatchEvent(event);
  }
  // Window animations are a tenth of a second; this lets a close and the reopening below finish.
  void Settle() { Frames(20); }

  // The object of that name, active or not.
  engine::SceneObject* Object(const std::string& name) const { return testsupport::FindAny(world, name); }
  template <class T>
  T* Component(const std::string& name) const {
    EXPECT_NE(Object(name), nullptr) << "no object " << name;
    return testsupport::ComponentOnAny<T>(world, name);
  }
  static Vantor::Common::Profiles::ProfileManager* Store() { return Vantor::Common::Profiles::ProfileManager::Instance(); }
  static Profile::KestraPlayerProfile* Player() { return ::Level::ActivePlayer(); }
  bool OnDisk(const std::string& name) const { return std::filesystem::exists(ProfilesDir() / (name + ".profile")); }
  // The player as their file holds them now.
  std::unique_ptr<Profile::KestraPlayerProfile> ReadFile(const std::string& name) const {
    auto bytes = engine::Files::ReadAll(ProfilesDir() / (name + ".profile"));
    if (!bytes) return nullptr;
    std::unique_ptr<Vantor::Common::Profiles::PlayerProfile> profile =
        Vantor::Common::Profiles::ProfileFormat::DecodeProfile(*bytes);
    return std::unique_ptr<Profile::KestraPlayerProfile>(dynamic_cast<Profile::KestraPlayerProfile*>(profile.release()));
  }
  // Key presses and typed text for the next frame.
  void NextFrame(const std::string& action, const std::string& key) {
    testsupport::ScriptKeyNextFrame(world, backend, action, key);
  }

  localizationtest::LocaleEnvironment environment;

 private:
  std::filesystem::path _profiles;
};

// A content folder of a test's own: one scene "Main" with these objects and these asset records,
// and the shipped texts.
class SmallContent {
 public:
  SmallContent(const std::string& objects, const std::string& assets = "[]") {
    namespace fs = std::filesystem;
    fs::create_directories(Path() / "scenes");
    fs::create_directories(Path() / "assets");
    fs::copy(ShippedContent() / "Localization", Path() / "Localization", fs::copy_options::recursive);
    Write("project.json", R"({"scenes": [{"name": "Main", "file": "scenes/Main.json"}]})");
    Write("scenes/Main.json", "{\"objects\": " + objects + "}");
    Write("assets/records.json", "{\"assets\": " + assets + "}");
  }
  std::filesystem::path Path() const { return _folder.Path() / "content"; }

 private:
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(Path() / file, std::ios::binary) << text;
  }
  testsupport::TempFolder _folder;
};

}  // namespace menutest

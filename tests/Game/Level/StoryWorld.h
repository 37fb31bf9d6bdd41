#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Game/Level/Briefing.h"
#include "Game/Level/Dialogs/DialogsUI.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/Tutorial/TutorialUI.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "support/GameWorld.h"
#include "support/ScriptedInput.h"

namespace storytest {

// The shipped content, with the shipped levels and, when given, a scene "Test" of its own made of
// `assets` and `objects` (JSON texts) and the level UI template. The player has tutorials on unless
// asked otherwise.
class StoryWorld : public testsupport::GameWorld {
 public:
  explicit StoryWorld(bool tutorialsOn = true, const std::string& assets = {}, const std::string& objects = {})
      : GameWorld(0.05) {
    FreshLevel();
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(std::filesystem::path(KESTRA_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    if (!assets.empty()) {
      nlohmann::json project = nlohmann::json::parse(std::ifstream(content / "project.json"), nullptr, true, true);
      project["scenes"].push_back({{"name", "Test"}, {"file", "scenes/Test.json"}});
      std::ofstream(content / "project.json") << project.dump();
      std::ofstream(content / "assets" / "test.json") << "{\"assets\": [" << assets << "]}";
      std::ofstream(content / "scenes" / "Test.json")
          << R"({"objects": [
          {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
          {"name": "UI", "template": "ui/LevelUI"}, )"
          << objects << "]}";
    }
    SettingsInFolder(content);
    LoadContent(content);
    StartPlayer();
    Player()->SavePersistentResourceCount("tutorial", tutorialsOn ? 1.0f : 0.0f);
  }

  bool Build(const std::string& scene) { return loaded && world.LoadSceneNow(scene); }
  void Click(engine::Vector2 screen) {
    testsupport::ScriptNextFrame(world, backend, "click", screen);
    Frames(3);
  }
  // Frames until the briefing has opened (it waits 1.5 s after the level opens).
  Level::Briefing* OpenBriefing() {
    for (int i = 0; i < 60 && !Level::Briefing::CurrentWindow(); ++i) Frames(1);
    return world.FindObjectOfType<Level::Briefing>();
  }
  // Closes the briefing and waits out the dialogs' short delay.
  void CloseBriefing() {
    if (Level::Briefing* briefing = OpenBriefing()) briefing->Close();
    Frames(12);
  }
  Level::KestraLevel* GameLevel() const { return Level::KestraLevel::ExistingInstance(); }
  Level::Dialogs::DialogsUI* Dialogs() const { return Level::Dialogs::DialogsUI::ExistingInstance(); }
  Level::Tutorial::TutorialUI* Tutorial() const { return Level::Tutorial::TutorialUI::ExistingInstance(); }
};

}  // namespace storytest

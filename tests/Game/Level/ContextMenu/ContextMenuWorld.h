#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game/Level/ContextMenu/ContextMenu.h"
#include "Game/Level/KestraLevel.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Settings.h"
#include "support/GameWorld.h"
#include "support/SceneLookups.h"
#include "support/ScriptedInput.h"

namespace contextmenutest {

// The level of the ring-menu tests, along a road on y = 0 from x = -9 to 9 (no camera: a world unit
// is 100 screen pixels and the origin is the screen's centre). The base is at -8 and the one porter
// at -9. Reachable: the pair at -6.5, the grove at -5, the gate at -3.5, the rock at -2, the hut at
// -0.5 and the well (no work component) at 1. A boulder at 2.5 blocks the road; the posts P1..P4
// beyond it at 4, 5.5, 7 and 8.5 cannot be reached. The level canvas holds the shipped ring menu
// (Chop looks like clearing, Build like building, Repair like repairing; Gather has no look) and
// the tooltip. Texts are the shipped English ones.
class ContextMenuWorld : public testsupport::GameWorld {
 public:
  struct Options {
    bool withBase = true;
    int gameMode = 1;
    std::string moreObjects;  // more scene objects, each starting with a comma
  };

  explicit ContextMenuWorld(const Options& options) : GameWorld(0.1) {
    FreshLevel();
    const std::filesystem::path content = folder.Path() / "content";
    WriteContent(content, options);
    // Texts come from the copied shipped locale files, in English; the setting lives in a temporary file.
    SettingsInFolder(content);
    engine::Settings::SetString(Vantor::Common::Localization::LocalizationManager::LanguegeSettingKey, "English");
    LoadContent(content);
    StartPlayer();
    if (auto* player = Player()) player->SetGameMode(options.gameMode);
  }
  ContextMenuWorld() : ContextMenuWorld(Options{}) {}

  // Builds the scene and runs until play has opened (one second of game time).
  bool Start() {
    if (!loaded || !world.LoadSceneNow("Test")) return false;
    for (int guard = 0; guard < 100 && !(Level::KestraLevel::ExistingInstance() &&
                                         Level::KestraLevel::ExistingInstance()->Started());
         ++guard) {
      world.Step();
    }
    world.Step();
    return Level::KestraLevel::ExistingInstance() && Level::KestraLevel::ExistingInstance()->Started();
  }

  Level::ContextMenu::ContextMenu& Menu() const { return *Level::ContextMenu::ContextMenu::ExistingInstance(); }
  Vantor::Game::TaskManagement::TaskManager& Tasks() const {
    return *Vantor::Game::TaskManagement::TaskManager::ExistingInstance();
  }
  const Vantor::Game::TaskManagement::Task* Task(const std::string& name) const {
    return database.Find<Vantor::Game::TaskManagement::Task>("tasks/" + name);
  }
  template <class T>
  T* Asset(const std::string& id) const {
    return database.Find<T>(id);
  }
  Vantor::Game::LevelObject::LevelObject* Object(const std::string& name) const {
    return testsupport::ComponentOnFound<Vantor::Game::LevelObject::LevelObject>(world, name);
  }
  // The queued task ordered on that object, or none.
  Vantor::Game::TaskManagement::TaskInQueue* QueuedOn(const std::string& name) const {
    for (const auto& task : Tasks().TasksQueue()) {
      if (task->Initiator() == Object(name)) return task.get();
    }
    return nullptr;
  }
  float Count(const std::string& resource) const {
    return Level::KestraLevel::ExistingInstance()->GetResourceCount(
        database.Find<Vantor::Game::Resources::Resource>("resources/" + resource));
  }

  static engine::Vector2 ScreenOf(engine::Vector2 worldPoint) {
    return {worldPoint.x * 100.0f + 960.0f, worldPoint.y * 100.0f + 540.0f};
  }
  // A click at a screen point: pointer there and pressed in the next frame, released in the one after.
  void ClickScreen(engine::Vector2 screen) {
    Script("click", screen);
    world.Step();
    world.Step();
  }
  // A click on the centre of a scene object.
  void Click(const std::string& name) {
    engine::SceneObject* object = world.Find(name);
    ASSERT_NE(object, nullptr) << name;
    ClickScreen(ScreenOf(object->GetTransform().Position().XY()));
  }
  void MoveTo(engine::Vector2 screen) {
    Script("move", screen);
    world.Step();
  }
  // The ring's buttons now shown, in their order among the container's children.
  std::vector<engine::SceneObject*> ActiveButtons() const {
    std::vector<engine::SceneObject*> buttons;
    for (engine::Transform* child : world.Find("Buttons")->GetTransform().Children()) {
      if (child->GetSceneObject().ActiveSelf()) buttons.push_back(&child->GetSceneObject());
    }
    return buttons;
  }
 private:
  // A scripted input step for the next frame.
  void Script(const std::string& action, engine::Vector2 screen) {
    testsupport::ScriptNextFrame(world, backend, action, screen);
  }

  static void CopyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  static void WriteContent(const std::filesystem::path& content, const Options& options) {
    const std::filesystem::path shipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";
    const std::filesystem::path fixtures = KESTRA_FIXTURES_DIR;
    for (const char* part : {"assets/sprites/ContextMenu.json", "assets/sounds/ContextMenu.json", "assets/sounds/Sounds.json",
                             "templates/ui/ContextMenu.json", "sprites/ContextMenu", "sprites/GameCursor", "sounds",
                             "Localization"}) {
      CopyInto(shipped / part, content / part);
    }
    CopyInto(fixtures / "tasks/assets/resources.json", content / "assets/resources.json");
    CopyInto(fixtures / "tasks/assets/triggers.json", content / "assets/triggers.json");
    CopyInto(fixtures / "tasks/templates/worker.json", content / "templates/worker.json");
    CopyInto(fixtures / "contextmenu/assets", content / "assets/contextmenu");
    CopyInto(fixtures / "contextmenu/templates", content / "templates/contextmenu");
    std::ofstream(content / "project.json")
        << R"({"scenes": [{"name": "Test", "file": "scenes/Test.json"}], "tags": ["Main Base", "Light", "Mouse"]})";
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "scenes/Test.json") << "{\"objects\": " << Scene(options) << "}";
  }

  static std::string Look(const std::string& task, const std::string& picture) {
    return R"({"tasks": ["tasks/)" + task + R"("], "hover": "sprites/ContextMenu/)" + picture + R"(Hover", "normal": "sprites/ContextMenu/)" +
           picture + R"(Normal", "pressed": "sprites/ContextMenu/)" + picture + R"(Pressed"})";
  }

  static std::string Scene(const Options& options) {
    const std::string base = options.withBase ? R"(, {"name": "Base", "tag": "Main Base", "position": [-8, 0],
        "components": [{"type": "NavGraphPoint", "radius": 0.3}]})"
                                              : "";
    std::string posts;
    const float postX[] = {4.0f, 5.5f, 7.0f, 8.5f};
    for (int i = 0; i < 4; ++i) {
      posts += R"(, {"name": "P)" + std::to_string(i + 1) + R"(", "template": "sites/Post", "position": [)" +
               std::to_string(postX[i]) + ", 0]}";
    }
    return R"([
      {"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "levels/Menu"}]},
      {"name": "NavGraph", "components": [{"type": "NavGraph", "vertices": [[-9, 0], [-8, 0], [0, 0], [2, 0], [3, 0], [9, 0]],
        "edges": [{"vertex1": 0, "vertex2": 1}, {"vertex1": 1, "vertex2": 2}, {"vertex1": 2, "vertex2": 3},
                  {"vertex1": 3, "vertex2": 4}, {"vertex1": 4, "vertex2": 5}]}]},
      {"name": "TaskManager", "components": [{"type": "TaskManager"}]})" +
           base + R"(,
      {"name": "Porter", "template": "units/Worker", "position": [-9, 0]},
      {"name": "Pair", "template": "sites/Pair", "position": [-6.5, 0]},
      {"name": "Grove", "template": "sites/Grove", "position": [-5, 0]},
      {"name": "Gate", "template": "sites/Gate", "position": [-3.5, 0]},
      {"name": "Rock", "template": "sites/Rock", "position": [-2, 0]},
      {"name": "Hut", "template": "sites/Hut", "position": [-0.5, 0]},
      {"name": "Well", "position": [1, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "LevelObject", "currentStateName": "Dry", "states": [{"name": "Dry", "tasks": ["tasks/Gather"]}]}]},
      {"name": "Boulder", "position": [2.5, 0], "components": [{"type": "NavGraphPoint", "radius": 0.3, "obstacle": true}]})" +
           posts + R"(,
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "ContextMenu", "template": "ui/ContextMenu", "overrides": {"#/ContextMenu": {"contextMenuButtons": [)" +
           Look("Chop", "Clear") + ", " + Look("Build", "Build") + ", " + Look("Repair", "Repair") + ", " +
           Look("Forbidden", "Cancel") + R"(], "mouseTask": "tasks/Catch"}}},
        {"name": "Tooltip", "components": [{"type": "RectTransform", "sizeDelta": [200, 60]}, {"type": "Image", "raycastTarget": false},
           {"type": "Tooltip"}], "children": [
          {"name": "Text", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "Text", "raycastTarget": false}]}]}]})" +
           options.moreObjects + "]";
  }
};

}  // namespace contextmenutest

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Game/Level/KestraLevel.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "support/GameWorld.h"
#include "support/SceneLookups.h"

namespace hudtest {

// The HUD fixture (tests/fixtures/hud: the task-loop level with two workers, a mill, a tree on the
// road and a shrine behind it) with the shipped HUD templates, pictures and animation beside it, loaded and
// built, with a player of that difficulty in a temporary profiles folder. Frames last 1/60 s.
// `edit` may change the scene file's text before it loads; `moreObjects` (each starting with a
// comma) are added to the scene.
class HudWorld : public testsupport::GameWorld {
 public:
  explicit HudWorld(const std::string& moreObjects = "", int gameMode = 1,
                    std::pair<std::string, std::string> edit = {}) {
    FreshLevel();
    const std::filesystem::path content = folder.Path() / "content";
    const std::filesystem::path shipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";
    const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(std::filesystem::path(KESTRA_FIXTURES_DIR) / "hud", content, options);
    for (const char* part : {"templates/hud", "sprites/Hud", "sprites/LevelUI", "sounds"}) {
      std::filesystem::create_directories(content / part);
      std::filesystem::copy(shipped / part, content / part, options);
    }
    std::filesystem::create_directories(content / "assets" / "sprites");
    std::filesystem::create_directories(content / "assets" / "animators");
    std::filesystem::create_directories(content / "assets" / "sounds");
    for (const char* file : {"assets/sprites/Hud.json", "assets/sprites/LevelUI.json", "assets/animators/Hud.json",
                             "assets/sounds/Sounds.json"}) {
      std::filesystem::copy_file(shipped / file, content / file, std::filesystem::copy_options::overwrite_existing);
    }
    EditScene(content / "scenes" / "Hud.json", moreObjects, edit);
    LoadContent(content);
    StartPlayer();
    if (auto* player = Player()) player->SetGameMode(gameMode);
    built = loaded && world.LoadSceneNow("Hud");
    EXPECT_TRUE(built);
    Frames(1);  // objects announce their states; workers register
  }
  Level::KestraLevel* GameLevel() const { return Level::KestraLevel::ExistingInstance(); }
  engine::SceneObject* Object(const std::string& name) const { return testsupport::FindAny(world, name); }
  template <class T>
  T* ComponentOn(const std::string& name) const {
    return testsupport::ComponentOnAny<T>(world, name);
  }
  Vantor::Game::LevelObject::LevelObject* LevelObject(const std::string& name) const {
    return ComponentOn<Vantor::Game::LevelObject::LevelObject>(name);
  }
  const Vantor::Game::TaskManagement::Task* Task(const std::string& name) const {
    return database.Find<Vantor::Game::TaskManagement::Task>("tasks/" + name);
  }
  const Vantor::Game::Resources::Resource* Resource(const std::string& name) const {
    return database.Find<Vantor::Game::Resources::Resource>("resources/" + name);
  }
  float Count(const std::string& resource) const { return GameLevel()->GetResourceCount(Resource(resource)); }
  // Orders the object's task as a click would.
  Vantor::Game::TaskManagement::TaskInQueue* Order(const std::string& task, const std::string& object) const {
    return Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(LevelObject(object), Task(task));
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  bool built = false;

 private:
  static void EditScene(const std::filesystem::path& file, const std::string& moreObjects,
                        const std::pair<std::string, std::string>& edit) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string scene = text.str();
    if (!edit.first.empty()) {
      const auto at = scene.find(edit.first);
      ASSERT_NE(at, std::string::npos) << edit.first;
      scene.replace(at, edit.first.size(), edit.second);
    }
    if (!moreObjects.empty()) {
      const auto end = scene.rfind(']');
      scene.insert(end, moreObjects + "\n");
    }
    std::ofstream(file) << scene;
  }
};

}  // namespace hudtest

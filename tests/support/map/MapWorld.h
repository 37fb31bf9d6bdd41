#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Game/Level/LevelSceneSwitch.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "support/GameWorld.h"
#include "support/SceneLookups.h"

namespace maptest {

// A world map run: a content folder with the star pictures (small SVG files), the given records and
// the map scene "Map", empty level scenes "Level 1" to "Level 3" and "Bonus 1" to switch to, and a
// player in a temporary profiles folder. Frames last 0.05 s.
//
// Shipped() runs a copy of the game's own content instead, with more scenes and records added.
class MapWorld : public testsupport::GameWorld {
 public:
  struct ShippedContent {
    std::map<std::string, std::string> scenes;  // scene name → its "objects" array
    std::string assets = "[]";
  };

  explicit MapWorld(const ShippedContent& extra) : GameWorld(0.05) {
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(std::filesystem::path(KESTRA_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    std::ifstream projectFile(content / "project.json");
    nlohmann::json project = nlohmann::json::parse(projectFile, nullptr, true, true);
    projectFile.close();
    for (const auto& [name, objects] : extra.scenes) {
      const std::string file = "scenes/Test" + std::to_string(project["scenes"].size()) + ".json";
      Write(content / file, R"({"objects": )" + objects + "}");
      project["scenes"].push_back({{"name", name}, {"file", file}});
    }
    Write(content / "project.json", project.dump(1));
    Write(content / "assets" / "test-records.json", R"({"assets": )" + extra.assets + "}");
    Start(content);
  }

  MapWorld(const std::string& mapObjects, const std::string& assets = "[]") : GameWorld(0.05) {
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::create_directories(content / "assets");
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::create_directories(content / "sprites");
    std::string sprites;
    for (const std::string name : {"Locked", "Stars0", "Stars1", "Stars2", "Stars3", "Stars4", "Stars5"}) {
      Write(content / "sprites" / (name + ".svg"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#F2B544"/></svg>)");
      sprites += R"({"id": "sprites/)" + name + R"(", "type": "Sprite", "file": "sprites/)" + name + R"(.svg"}, )";
    }
    Write(content / "assets" / "sprites.json", R"({"assets": [)" + sprites.substr(0, sprites.size() - 2) + "]}");
    Write(content / "assets" / "records.json", R"({"assets": )" + assets + "}");
    std::string scenes = R"({"name": "Map", "file": "scenes/Map.json"})";
    for (const char* level : {"Level 1", "Level 2", "Level 3", "Bonus 1"}) {
      scenes += std::string(R"(, {"name": ")") + level + R"(", "file": "scenes/Empty.json"})";
    }
    Write(content / "project.json", R"({"scenes": [)" + scenes + "]}");
    Write(content / "scenes" / "Map.json", R"({"objects": [)" + mapObjects + "]}");
    Write(content / "scenes" / "Empty.json", R"({"objects": []})");
    Start(content);
  }

  // Enters a scene (again), the map by default, and runs its first frame.
  bool Enter(const std::string& scene = "Map") {
    if (!loaded || !world.LoadSceneNow(scene)) return false;
    world.Step();
    return true;
  }
  // Records a result for the active player.
  void Complete(const std::string& level, int stars) const {
    Profile::LevelResult& result = Player()->GetLevelResult(level);
    result.SetComplete(true);
    result.SetStarsCount(stars);
  }
  template <class T>
  T* ComponentOn(const std::string& name) const {
    return testsupport::ComponentOnFound<T>(world, name);
  }
  // The object of that name, active or not.
  engine::SceneObject* Any(const std::string& name) const { return testsupport::FindAny(world, name); }
  std::string ActiveScene() const { return Level::ActiveSceneName(); }
  // Steps through a scene switch under way (its progress screen holds it for some frames) and
  // names the scene it ended in.
  std::string SceneAfterSwitch() {
    for (int i = 0; i < 600 && (Vantor::Common::SceneManagement::SceneSwitcher::IsSwitching() ||
                                engine::World::Current()->SceneSwitchPending());
         ++i) {
      Frames(1);
    }
    return ActiveScene();
  }

 private:
  void Start(const std::filesystem::path& content) {
    LoadContent(content);
    StartPlayer();
  }
  static void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
};

}  // namespace maptest

#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class ContentErrors;

// content/project.json: the scenes in campaign order, the sorting layers and the engine tags.
//
//   {"scenes": [{"name": "Level 1", "file": "scenes/Level1.json"}],
//    "sortingLayers": ["Default", "Ground", "Units"], "tags": ["Main Base", "Light"]}
class Project {
 public:
  struct SceneEntry {
    std::string name;
    std::string file;  // relative to the content folder
  };

  // Reads the project's members; errors are added under `file`.
  void Read(const nlohmann::json& json, const std::string& file, ContentErrors& errors);

  const std::vector<SceneEntry>& Scenes() const { return _scenes; }
  // The scene names in campaign order.
  std::vector<std::string> SceneNames() const;
  const SceneEntry* FindScene(const std::string& name) const;
  const std::vector<std::string>& SortingLayers() const { return _sortingLayers; }
  const std::vector<std::string>& Tags() const { return _tags; }
  // "Untagged" and the project's tags.
  bool IsTag(const std::string& tag) const;

 private:
  std::vector<SceneEntry> _scenes;
  std::vector<std::string> _sortingLayers;
  std::vector<std::string> _tags;
};

}  // namespace engine

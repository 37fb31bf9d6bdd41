#include "GameContent.h"

#include "engine/content/ValidateContent.h"

namespace kestra {

std::unique_ptr<GameContent> GameContent::Load(const std::filesystem::path& dir, std::vector<std::string>& errors) {
  // Scenes are read when they are built; checking them all first keeps a broken one from
  // surfacing in the middle of a game.
  std::vector<std::string> found = engine::ValidateContent(dir);
  if (!found.empty()) {
    errors.insert(errors.end(), found.begin(), found.end());
    return nullptr;
  }
  std::unique_ptr<GameContent> content(new GameContent());
  if (!content->_database.Load(dir)) {
    const auto& list = content->_database.Errors().List();
    errors.insert(errors.end(), list.begin(), list.end());
    return nullptr;
  }
  content->_loader = std::make_unique<engine::ContentSceneLoader>(content->_database);
  return content;
}

std::vector<std::string> GameContent::SceneNames() const { return _database.GetProject().SceneNames(); }

}  // namespace kestra

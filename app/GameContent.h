#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"

namespace kestra {

// The game's content, loaded and checked whole: the project, asset records, templates and scenes.
class GameContent {
 public:
  // Loads everything under `dir`; on any error returns null and fills `errors` with all of them,
  // so that the game never starts on broken content.
  static std::unique_ptr<GameContent> Load(const std::filesystem::path& dir, std::vector<std::string>& errors);

  engine::SceneLoader& Loader() { return *_loader; }
  const engine::ContentDatabase& Database() const { return _database; }
  // The scene names of the project, in campaign order.
  std::vector<std::string> SceneNames() const;

 private:
  GameContent() = default;
  engine::ContentDatabase _database;
  std::unique_ptr<engine::ContentSceneLoader> _loader;
};

}  // namespace kestra

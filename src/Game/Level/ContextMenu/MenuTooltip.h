#pragma once

#include <string>

namespace engine {
class Transform;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::ContextMenu {

// How the context menu and its buttons speak through the level's tooltip: a refusal message for one
// second, a task's description and costs, the no-resources message with the missing costs, and
// hiding. It also remembers the last refusal, so that a bot or a test can read what the player was
// told.
class MenuTooltip {
 public:
  // How long a refusal stays, in seconds of real time.
  static constexpr float MessageSeconds = 1.0f;

  // The localized text of `key` over the object (or over `target`), hidden after one second.
  static void ShowMessage(::Vantor::Game::LevelObject::LevelObject& levelObject, const std::string& key,
                          engine::Transform* target = nullptr);
  static void ShowTask(::Vantor::Game::LevelObject::LevelObject& levelObject,
                       const ::Vantor::Game::TaskManagement::Task& task, engine::Transform* target = nullptr);
  // "no_resources" with what the task still lacks, for one second.
  static void ShowNoResources(::Vantor::Game::LevelObject::LevelObject& levelObject,
                              const ::Vantor::Game::TaskManagement::Task& task, engine::Transform* target = nullptr);
  static void Hide();

  // The key of the last refusal shown in this world ("no_path", "Blocked", "no_resources",
  // "ObjectInDark"), or empty.
  static const std::string& LastMessage();
  // How many refusals have been shown in this world.
  static int MessageCount();

 private:
  static void Remember(const std::string& key);
};

}  // namespace Level::ContextMenu

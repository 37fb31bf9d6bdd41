#pragma once

#include <vector>

namespace engine {
class Sprite;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::ContextMenu {

// The look of the menu buttons of a group of tasks: the sprites shown while the pointer is over the
// button, at rest and while it is pressed. A task takes the look of the first record listing it.
class ContextMenuButton {
 public:
  // Authored fields: tasks, hover, normal, pressed (all required).
  static void Describe(engine::TypeDescription<ContextMenuButton>& d);

  bool Contains(const ::Vantor::Game::TaskManagement::Task* task) const;

  std::vector<::Vantor::Game::TaskManagement::Task*> tasks;
  const engine::Sprite* hover = nullptr;
  const engine::Sprite* normal = nullptr;
  const engine::Sprite* pressed = nullptr;
};

}  // namespace Level::ContextMenu

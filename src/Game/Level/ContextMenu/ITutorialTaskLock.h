#pragma once

#include <vector>

namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::ContextMenu {

// The running tutorial as the context menu sees it: while it is on and names tasks, the player may
// order only those. The menu and its buttons find it among the scene's components; a level without
// one has no tutorial lock.
class ITutorialTaskLock {
 public:
  virtual ~ITutorialTaskLock() = default;
  virtual bool IsOn() const = 0;
  virtual const std::vector<::Vantor::Game::TaskManagement::Task*>& RestrictedTasks() const = 0;

  // The scene's lock when its tutorial is on and names tasks, else none.
  static const ITutorialTaskLock* Active();
  // No active lock, or the lock names the task.
  static bool Allows(const ::Vantor::Game::TaskManagement::Task* task);
};

}  // namespace Level::ContextMenu

/*
 * Finds the scene's tutorial lock and decides whether a task may be ordered. The lock is looked up
 * anew on each call, so switching the tutorial on or off takes effect at the next question.
 */
#include "Game/Level/ContextMenu/ITutorialTaskLock.h"

#include <algorithm>

#include "engine/World.h"

namespace Level::ContextMenu {

const ITutorialTaskLock* ITutorialTaskLock::Active() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  const ITutorialTaskLock* lock = world->FindObjectOfType<ITutorialTaskLock>();
  // An empty list counts as no lock; otherwise Allows would refuse every task.
  if (!lock || !lock->IsOn() || lock->RestrictedTasks().empty()) return nullptr;
  return lock;
}

bool ITutorialTaskLock::Allows(const ::Vantor::Game::TaskManagement::Task* task) {
  const ITutorialTaskLock* lock = Active();
  if (!lock) return true;
  const auto& tasks = lock->RestrictedTasks();
  return std::find(tasks.begin(), tasks.end(), task) != tasks.end();
}

}  // namespace Level::ContextMenu

#pragma once

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/content/TypeRegistry.h"

namespace taskstest {

// Stands in for the player in headless levels: orders its task on its initiator through the task
// manager, once, in the first frame in which the task is available.
class TaskOrderer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<TaskOrderer>& d) {
    d.Field("task", &TaskOrderer::task);
    d.Field("initiator", &TaskOrderer::initiator);
  }

  void OnFrame() override {
    if (ordered || !task || !initiator) return;
    if (!task->IsTaskAvailable(initiator.Get())) return;
    ordered = Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(initiator.Get(), task) != nullptr;
  }

  const Vantor::Game::TaskManagement::Task* task = nullptr;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> initiator;
  bool ordered = false;
};

// Registered once per test program, whichever of its files include this.
inline const bool kTaskOrdererRegistered = engine::TypeRegistry::Instance().RegisterComponent<TaskOrderer>("TaskOrderer");

}  // namespace taskstest

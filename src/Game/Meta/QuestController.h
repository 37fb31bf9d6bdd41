#pragma once

#include <vector>

#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Meta {

class QuestTable;

// Counts one for its quest each time a task of its list is completed in the level.
class QuestController : public engine::Behaviour {
 public:
  // Authored fields: quest, acceptableTasks.
  static void Describe(engine::TypeDescription<QuestController>& d);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTaskInQueueEvent(const ::Vantor::Game::TaskManagement::TaskInQueueEvent& event);

  const QuestTable* quest = nullptr;
  std::vector<::Vantor::Game::TaskManagement::Task*> acceptableTasks;
  bool _listening = false;
};

}  // namespace Meta

#pragma once

#include <string>

#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::Scripting {

// A switch worked by a task: when the turn-off task on its own level object completes, the target
// object takes the given state (a lever that lowers a bridge).
class SwitcherComponent : public engine::Behaviour {
 public:
  // Authored fields: turnOff, targetObject, state.
  static void Describe(engine::TypeDescription<SwitcherComponent>& d);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTaskInQueueEvent(const Vantor::Game::TaskManagement::TaskInQueueEvent& event);

  const Vantor::Game::TaskManagement::Task* turnOff = nullptr;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> targetObject;
  std::string state;
  bool _listening = false;
};

}  // namespace Level::Scripting

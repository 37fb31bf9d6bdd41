#pragma once

#include <string>

#include "Vantor/Game/LevelObject/Components/Runner/RunnerComponentEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::Creatures {

// A rescue helicopter (a runner). When its collectVictimTask starts, it takes the task's target on
// board; when its run completes it sets the victim down at the place tagged DesantPointTag, where
// the victim turns "RunToBase" and walks home.
class HelicopterComponent : public engine::Behaviour {
 public:
  // Authored fields: collectVictimTask, DesantPointTag.
  static void Describe(engine::TypeDescription<HelicopterComponent>& d);

  void OnEnabled() override;
  void OnDisabled() override;

  engine::SceneObject* Victim() const { return victimPrefab.Get(); }

  const ::Vantor::Game::TaskManagement::Task* collectVictimTask = nullptr;
  std::string DesantPointTag;
  engine::Ref<engine::SceneObject> desantPoint;
  engine::Ref<engine::SceneObject> victimPrefab;

 private:
  void OnTaskInQueueEvent(const ::Vantor::Game::TaskManagement::TaskInQueueEvent& event);
  void OnRunnerEvent(const ::Vantor::Game::LevelObject::Components::Runner::RunnerComponentEvent& event);

  bool _listening = false;
};

}  // namespace Level::Creatures

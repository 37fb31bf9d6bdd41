#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::LevelObject::Components::Worker {
class WorkerComponent;
}

namespace Level {

// The idle-worker icons: one icon lit for each worker waiting at the base ("AtBase"), counted
// among the scene's units whose names contain "Worker", recounted whenever a task changes or such
// a worker changes state, and collected again when a stone gives a petrified worker back.
class AvailableWorkerController : public engine::Behaviour {
 public:
  static constexpr const char* IdleState = "AtBase";
  static constexpr const char* WorkerName = "Worker";
  // Real time before the workers are collected, so that every unit of the level exists.
  static constexpr double CollectDelay = 0.2;

  // Authored fields: views.
  static void Describe(engine::TypeDescription<AvailableWorkerController>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Collects the workers again and redraws.
  void CollectWorkers();
  // The number of collected workers at the base.
  int IdleCount() const;
  void UpdateView() const;

 private:
  engine::Routine Begin();
  void OnLevelObjectEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event);
  void OnTaskInQueueEvent(const Vantor::Game::TaskManagement::TaskInQueueEvent& event);
  void StopListening();

  std::vector<engine::Ref<engine::SceneObject>> views;
  std::vector<engine::Ref<Vantor::Game::LevelObject::Components::Worker::WorkerComponent>> workers;
  std::vector<engine::Ref<Vantor::Game::LevelObject::LevelObject>> workersObjects;
  bool _listening = false;
  int _unstonedKey = 0;
};

}  // namespace Level

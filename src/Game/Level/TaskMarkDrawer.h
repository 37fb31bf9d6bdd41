#pragma once

#include <memory>
#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class TaskInQueue;
}

namespace Level {

// A check mark under every object with a queued task that no worker has begun yet: white when a
// worker can reach the object from the main base, grey when it cannot but the object's first task
// is affordable, in the mark's own colour otherwise. Marks turn white as paths open.
class TaskMarkDrawer : public engine::Behaviour {
 public:
  // Below the first work point, in world units.
  static constexpr float MarkOffset = -0.2f;
  static constexpr engine::Color Reachable{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color Unreachable{0.5f, 0.5f, 0.5f, 1.0f};

  // Authored fields: checkIcon (required).
  static void Describe(engine::TypeDescription<TaskMarkDrawer>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  // The mark of a queued task, if it has one.
  engine::SceneObject* MarkOf(const Vantor::Game::TaskManagement::TaskInQueue& task) const;
  int MarkCount() const { return static_cast<int>(_existingMarks.size()); }

 private:
  struct Mark {
    std::weak_ptr<Vantor::Game::TaskManagement::TaskInQueue> task;
    engine::Ref<engine::SceneObject> mark;
  };

  void OnTaskInQueueEvent(const Vantor::Game::TaskManagement::TaskInQueueEvent& event);
  void OnLevelObjectEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event);
  void AddMark(Vantor::Game::TaskManagement::TaskInQueue& task);
  void RemoveMark(const Vantor::Game::TaskManagement::TaskInQueue& task);
  bool ReachableFromBase(Vantor::Game::LevelObject::LevelObject& initiator) const;
  static void Paint(engine::SceneObject& mark, engine::Color color);
  void StopListening();

  engine::Ref<Vantor::Utils::Cache::CachablePrefab> _checkIcon;
  // The template the mark is made from, by which objects place marks over themselves.
  const engine::Template* _checkIconTemplate = nullptr;
  std::vector<Mark> _existingMarks;
  engine::Ref<engine::SceneObject> _mainBase;
  bool _listening = false;
};

}  // namespace Level

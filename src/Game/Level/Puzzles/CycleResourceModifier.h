#pragma once

#include <vector>

#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::Resources {
class Resource;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::Puzzles {

class EpicColumn;

// The lever of the bridge puzzle, on the lever's level object. Each time a worker completes
// cycleLeverTask on it, every column whose id is in columnsIDList flips (an id listed twice flips
// it back); once every column of the scene stands raised, the level gains one winResource.
class CycleResourceModifier : public engine::Behaviour {
 public:
  // Authored fields: columnsIDList, cycleLeverTask, winResource.
  static void Describe(engine::TypeDescription<CycleResourceModifier>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  std::vector<int> columnsIDList;
  const ::Vantor::Game::TaskManagement::Task* cycleLeverTask = nullptr;
  const ::Vantor::Game::Resources::Resource* winResource = nullptr;
  std::vector<engine::Ref<EpicColumn>> columns;

 private:
  void OnTaskInQueueEvent(const ::Vantor::Game::TaskManagement::TaskInQueueEvent& event);

  bool _listening = false;
};

}  // namespace Level::Puzzles

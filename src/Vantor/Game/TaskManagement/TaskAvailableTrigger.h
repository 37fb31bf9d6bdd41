#pragma once

#include <string>
#include <vector>

#include "Vantor/Common/Triggers/BaseTrigger.h"
#include "Vantor/Utils/Tags/TagCollection.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Vantor::Game::TaskManagement {

class Task;

// Completes when the task becomes possible on some level object with the given tags: the object's
// state offers it, a free work point of the object can be reached from the workers' base without
// passing obstacles, and its costs are in stock.
class TaskAvailableTrigger : public Common::Triggers::BaseTrigger {
 public:
  // Authored fields: targetLevelObjectTags, task, baseTag (the engine tag of the scene object that
  // holds the base's navigation point).
  static void Describe(engine::TypeDescription<TaskAvailableTrigger>& d);

  std::unique_ptr<Common::Triggers::ITriggerHandler> GetHandler() const override;
  // Fills `collection` with the tagged objects; true when one of them qualifies. False without a
  // base object or when the base object has no navigation point.
  bool CheckTaskAvailability(std::vector<LevelObject::LevelObject*>& collection) const;

  const Task* GetTask() const { return _task; }

 private:
  Utils::Tags::TagCollection _targetLevelObjectTags;
  const Task* _task = nullptr;
  std::string _baseTag;
};

}  // namespace Vantor::Game::TaskManagement

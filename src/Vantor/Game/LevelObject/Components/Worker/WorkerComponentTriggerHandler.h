#pragma once

#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponentEvent.h"
#include "Vantor/Game/LevelObject/TriggerWithLevelObjectHandler.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Vantor::Game::LevelObject::Components::Worker {

class WorkerComponentTrigger;

// The handler of a WorkerComponentTrigger. Bound to a level object, it knows that object's worker
// and, when started, checks once at the end of the frame whether the worker's task already fits.
class WorkerComponentTriggerHandler
    : public TriggerWithLevelObjectHandler<WorkerComponentEvent, WorkerComponentEventType, WorkerComponent> {
 public:
  WorkerComponentTriggerHandler(int neededCount, WorkerComponentEventType eventType,
                                const WorkerComponentTrigger* trigger, Vantor::Game::LevelObject::LevelObject* levelObject);
  ~WorkerComponentTriggerHandler() override;

  void Start() override;
  void Stop() override;
  // The worker on the bound level object; none without one.
  WorkerComponent* Target() const { return _target.Get(); }

 private:
  engine::Routine CheckAtEndOfFrame();
  void StopCheck();

  engine::RoutineHandle _checkCoroutine;
  engine::Ref<WorkerComponent> _target;
};

}  // namespace Vantor::Game::LevelObject::Components::Worker

#pragma once

#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerEvent.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponentEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level {

// The level's one work progress bar, under the object being worked on: it appears when a task of
// a second or more is queued there or when the pointer rests on an object at work or producing,
// follows the work's progress (or the producer's cycle) and goes when the work is done, the object
// has produced, the task is cancelled or the pointer leaves. Work of less than a second shows no bar.
class WorkProgressDrawer : public engine::Behaviour {
 public:
  // Below the first work point, in world units.
  static constexpr float BarOffset = -0.4f;
  // The bar keeps this far below the top of its parent, in canvas units.
  static constexpr float TopMargin = 150.0f;

  // Authored fields: workProgress (required), bar (required).
  static void Describe(engine::TypeDescription<WorkProgressDrawer>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  bool Shown() const;
  Vantor::Game::LevelObject::LevelObject* CurrentLevelObject() const { return _currentLevelObject.Get(); }
  float Fill() const;

 private:
  void OnLevelMouseEvent(const Vantor::Game::Level::LevelMouseEvent& event);
  void OnTaskInQueueEvent(const Vantor::Game::TaskManagement::TaskInQueueEvent& event);
  void OnWorkComponentEvent(const Vantor::Game::LevelObject::Components::Work::WorkComponentEvent& event);
  void OnObjectProducerEvent(
      const Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent& event);
  static engine::Routine ShowAfterFrame(engine::Ref<WorkProgressDrawer> drawer,
                                        engine::Ref<Vantor::Game::LevelObject::LevelObject> target);
  void Show(Vantor::Game::LevelObject::LevelObject& levelObject);
  void Hide();
  // Sets the fill from the work, or hides the bar for work of less than a second.
  void Follow(const Vantor::Game::LevelObject::Components::Work::WorkComponent& work);
  void Follow(const Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent& producer);
  void Place(Vantor::Game::LevelObject::LevelObject& levelObject);
  void StopListening();

  engine::Ref<engine::SceneObject> _workProgress;
  engine::Ref<engine::ui::Image> _bar;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> _currentLevelObject;
  bool _listening = false;
};

}  // namespace Level

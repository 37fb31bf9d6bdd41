#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Game/Level/ContextMenu/ITutorialTaskLock.h"
#include "Vantor/Common/Triggers/ITriggerHandler.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"
#include "Vantor/Game/Level/LevelConditionEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Common::Audio {
class AudioData;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Tutorial {

class Tutorial;

// Shows the level's tutorial steps: a text panel, arrows over the objects or HUD parts the step's
// tags name (under an object high in the view, pointing up, so as to stay clear of the HUD along
// the top of the screen), and the step's task lock: while a step that names tasks is open, the context menu lets
// the player order only those. A step closes by its close button, by its close trigger, or when
// every object it points at has had a task completed. Each step opens at most once per level;
// with tutorials switched off a step counts as shown and is never displayed.
class TutorialUI : public ::Vantor::Utils::Singleton::SceneSingleton<TutorialUI>,
                   public ::Level::ContextMenu::ITutorialTaskLock {
 public:
  using LevelObject = ::Vantor::Game::LevelObject::LevelObject;
  using Task = ::Vantor::Game::TaskManagement::Task;

  // Authored fields: window, images, texts, arrows, arrowResources, arrowGoals, arrowTimer,
  // arrowBonus1, arrowBonus2, arrowBonus3, arrowTavessaBonus, closeButton, sound, arrowPrefab.
  static void Describe(engine::TypeDescription<TutorialUI>& d);

  void Init() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  // The close button; only while a step is open.
  void HideTutorial();

  bool IsOn() const override { return _isOn; }
  const std::vector<Task*>& RestrictedTasks() const override { return _restrictedTasks; }
  const Tutorial* CurrentTutorial() const { return _currentTutorial; }
  bool CloseButtonShown() const;
  // The objects an arrow points at now.
  std::vector<LevelObject*> PointedObjects() const;
  // Arrows made for tagged objects, still alive.
  std::size_t CreatedArrowCount() const;

 private:
  void OnLevelConditionEvent(const ::Vantor::Game::Level::LevelConditionEvent& event);
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  void OnTaskInQueueEvent(const ::Vantor::Game::TaskManagement::TaskInQueueEvent& event);
  void OnTriggerHandlerEvent(const ::Vantor::Common::Triggers::TriggerHandlerEvent& event);
  void OnTutorialChange(bool isOn);
  void ShowTutorial(Tutorial& tutorial);
  void PlacePointers(const Tutorial& tutorial);
  void PointAtTagged(const Tutorial& tutorial);
  void HideAllContent();
  // Takes an object off the pool or created arrows; closes the step when the last one goes.
  void ForgetPoolArrow(LevelObject* object);
  void ForgetCreatedArrow(LevelObject* object);
  void StopCloseTrigger();
  int IndexOf(const Tutorial* tutorial) const;
  std::vector<Tutorial>* LevelTutorials() const;
  void StopListening();

  engine::Ref<engine::SceneObject> _window;
  std::vector<engine::Ref<engine::ui::Image>> _images;
  std::vector<engine::Ref<engine::ui::Text>> _texts;
  std::vector<engine::Ref<engine::SceneObject>> _arrows;
  engine::Ref<engine::SceneObject> _arrowResources;
  engine::Ref<engine::SceneObject> _arrowGoals;
  engine::Ref<engine::SceneObject> _arrowTimer;
  engine::Ref<engine::SceneObject> _arrowBonus1;
  engine::Ref<engine::SceneObject> _arrowBonus2;
  engine::Ref<engine::SceneObject> _arrowBonus3;
  engine::Ref<engine::SceneObject> _arrowTavessaBonus;
  engine::Ref<engine::SceneObject> _closeButton;
  const ::Vantor::Common::Audio::AudioData* _sound = nullptr;
  engine::Ref<engine::SceneObject> _arrowPrefab;

  Tutorial* _currentTutorial = nullptr;
  std::vector<Task*> _restrictedTasks;
  std::vector<Tutorial*> _showedTutorials;
  std::map<LevelObject*, int> _arrowsByObjects;
  std::map<LevelObject*, engine::Ref<engine::SceneObject>> arrowsByObjects;
  std::unique_ptr<::Vantor::Common::Triggers::ITriggerHandler> _triggerHandler;
  bool _isOn = false;
  bool _listening = false;
  int _optionsKey = 0;
};

}  // namespace Level::Tutorial

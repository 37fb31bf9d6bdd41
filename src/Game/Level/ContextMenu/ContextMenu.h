#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Level/ContextMenu/ContextMenuButton.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Rect.h"

namespace engine {
class AudioSource;
class Collider2D;
class SceneObject;
class Sprite;
template <class T>
class TypeDescription;
namespace ui {
class RectTransform;
}
}  // namespace engine
namespace Vantor::Common::Audio {
class AudioData;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::LevelObject::Components::Work {
class WorkComponent;
}
namespace Vantor::Game::NavGraph {
class NavGraphPoint;
}
namespace Vantor::Game::TaskManagement {
class Task;
class TaskInQueue;
}  // namespace Vantor::Game::TaskManagement
namespace Vantor::Utils::Cache {
class CachablePrefab;
}

namespace Level::ContextMenu {

class ContextMenuItem;

// The level's ring menu, a UI element on the level canvas (one per level scene). A press on a level
// object, once the level has started, orders the single task of the object's state at once or opens
// a ring of buttons, one per task, around a point above the object. Presses it cannot serve are
// refused with a one-second message, checked in this order: outside every lit area
// ("ObjectInDark"), a non-mouse task where a mouse stands (silent), a task the tutorial does not
// allow (silent), no route from the workers' base ("no_path"), a task the level forbids
// ("Blocked"), goods or workers short ("no_resources", and each short resource blinks). A press on
// an object whose queued task has not been worked on yet withdraws that task.
//
// Up to maxIgnorePathTask tasks ordered directly may wait on objects no worker can reach yet (an
// obstacle may be cleared first); each is counted until it completes, is cancelled or its object
// becomes reachable.
class ContextMenu : public ::Vantor::Utils::Singleton::SceneSingleton<ContextMenu> {
 public:
  using Task = ::Vantor::Game::TaskManagement::Task;
  using LevelObject = ::Vantor::Game::LevelObject::LevelObject;

  // Raised after every handled press with the number of tasks of the pressed object's state.
  static engine::Callbacks<int> OnMenuShow;

  // Authored fields: offsets, contextMenuButtons, baseTag, taskUnavailableSound,
  // contextMenuItemPrefab, buttonsContainer, exitButton, mouseTask, maxIgnorePathTask.
  static void Describe(engine::TypeDescription<ContextMenu>& d);

  void Init() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  // Puts every shown button back into the cache, lets the level see the pointer again and hides
  // the close button.
  void Clear();
  // Opens the ring for the object's current tasks (restricted ones left out).
  void Show(LevelObject& levelObject);
  // [hover, normal, pressed] of the first button record listing the task; empty when none does.
  std::vector<const engine::Sprite*> GetSpriteForTask(const Task* task) const;
  ::Vantor::Game::NavGraph::NavGraphPoint* BasePoint() const;

  // The sound and the no-resource blinks of a task that cannot be paid (buttons use it too).
  void RefuseUnaffordable(const Task& task, LevelObject& levelObject);
  void PlayTaskUnavailableSound();

  // One button of the open ring, as a player sees it: its task, the object it is for, its
  // rectangle on the screen (pixels, origin bottom left) and whether the task can be paid now.
  struct OpenItem {
    const Task* task = nullptr;
    LevelObject* levelObject = nullptr;
    engine::Rect screenRect{};
    bool available = false;
  };
  // The buttons of the open ring in ring order; empty while the menu is closed.
  std::vector<OpenItem> OpenItems() const;
  bool IsOpen() const { return !_contextMenuItems.empty(); }

  int IgnorePathBlokerCount() const { return _ignorePathBlokerCount; }
  int MaxIgnorePathTask() const { return maxIgnorePathTask; }
  bool ClickOnMouse() const { return clickOnMouse; }
  // How many times the task-unavailable sound was asked for.
  int TaskUnavailableSoundsPlayed() const { return _taskUnavailableSoundsPlayed; }
  const ::Vantor::Common::Audio::AudioData* TaskUnavailableSound() const { return _taskUnavailableSound; }
  // The audio manager's channel the sound last went out on (none once it is gone).
  engine::AudioSource* TaskUnavailableAudioSource() const { return _soundSource.Get(); }

  std::vector<float> offsets{0.0f, 0.0f, 0.0f, 0.0f};
  std::vector<ContextMenuButton> contextMenuButtons;
  engine::Ref<engine::SceneObject> exitButton;
  engine::Ref<engine::ui::RectTransform> rect;
  int maxIgnorePathTask = 3;
  bool clickOnMouse = false;

 private:
  using WorkComponent = ::Vantor::Game::LevelObject::Components::Work::WorkComponent;
  using TaskInQueue = ::Vantor::Game::TaskManagement::TaskInQueue;

  // A task ordered directly on an object no worker could reach at the time.
  struct BlockedTask {
    std::weak_ptr<TaskInQueue> taskInQueue;
    const Task* task = nullptr;
    engine::Ref<LevelObject> levelObject;
  };

  void OnLevelMouseEvent(const ::Vantor::Game::Level::LevelMouseEvent& event);
  void OnTaskInQueueEvent(const ::Vantor::Game::TaskManagement::TaskInQueueEvent& event);
  void HandlePress(LevelObject& levelObject);
  void OrderSingleTask(LevelObject& levelObject, const Task& task, bool reachable);
  void CancelUnstartedTask(WorkComponent* workComponent);
  void RefuseNoPath(LevelObject& levelObject, WorkComponent* workComponent);
  // The base's navigation point, looked up again while there is none (logged).
  ::Vantor::Game::NavGraph::NavGraphPoint* FindBasePoint();
  bool ReachableFromBase(WorkComponent& workComponent);
  bool PointerInLight() const;
  static bool HiddenByVisibilityAreas(const LevelObject& levelObject);
  void UpdateClickOnMouse();
  void AlignInsideCanvas();
  void ReleaseBlockedTask(std::size_t index);
  engine::Routine RecheckBlockedTasks();
  void StopListening();

  std::string _baseTag = "Main Base";
  engine::Ref<::Vantor::Game::NavGraph::NavGraphPoint> _basePoint;
  const ::Vantor::Common::Audio::AudioData* _taskUnavailableSound = nullptr;
  engine::Ref<engine::AudioSource> _soundSource;
  engine::Ref<::Vantor::Utils::Cache::CachablePrefab> _contextMenuItemPrefab;
  engine::Ref<engine::ui::RectTransform> _buttonsContainer;
  std::vector<engine::Ref<::Vantor::Utils::Cache::CachablePrefab>> _contextMenuItems;
  const Task* _mouseTask = nullptr;
  std::vector<engine::Ref<engine::Collider2D>> _darkColliders;
  std::vector<engine::Ref<engine::SceneObject>> _mouses;
  std::vector<BlockedTask> _blockedTasks;
  int _ignorePathBlokerCount = 0;
  int _taskUnavailableSoundsPlayed = 0;
  bool _recheckPending = false;
  bool _listening = false;
};

}  // namespace Level::ContextMenu

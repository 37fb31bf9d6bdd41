#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Meta/Achievements.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
class TaskCost;
}  // namespace Vantor::Game::TaskManagement

namespace Level {

// The scene's one hover and message box. On a level it tells what the task of a hovered object
// does, costs and yields, shows the context menu's refusals with the missing amounts, names the
// HUD's resources and shows a hovered object's own tooltip text; on the map and the meta screens
// it shows short descriptions of buttons. The background picture is chosen by the number of text
// lines. A message shown for a time cannot be closed early by Hide(); ForceHide() closes it.
//
// Texts use the rich-text tags of the UI text: a resource's name is also the name of its picture
// in the text's sprite set, and a bonus level uses a second set of worker pictures whose names end
// in "B".
class Tooltip : public ::Vantor::Utils::Singleton::SceneSingleton<Tooltip> {
 public:
  using LevelObject = ::Vantor::Game::LevelObject::LevelObject;
  using Task = ::Vantor::Game::TaskManagement::Task;

  static constexpr std::string_view GREEN_COLOR = "2B8E05";
  static constexpr std::string_view NORMAL_COLOR = "45240c";
  static constexpr std::string_view RED_COLOR = "C81200";
  static constexpr std::string_view QUESTION_MARK = "Question";

  // Authored fields: sprites (the backgrounds for 1, 2, 3 … lines), chestTasks.
  static void Describe(engine::TypeDescription<Tooltip>& d);

  void Init() override;
  void OnDestroyed() override;

  // Shows `text` over `targetTransform`, or over the object when there is no anchor, and hides it
  // after `delay` seconds of real time when `delay` is above 0. With `refreshOnly` the text and
  // background change but the box is neither shown nor moved.
  void Show(LevelObject& levelObject, const std::string& text, engine::Transform* targetTransform = nullptr,
            float delay = -1.f, bool refreshOnly = false);
  // The same for texts that belong to no level object (the HUD's resource names): over
  // `targetTransform`; without an object or an anchor the box shows where it last stood.
  void Show(LevelObject* levelObject, const std::string& text, engine::Transform* targetTransform = nullptr,
            float delay = -1.f, bool refreshOnly = false);
  // The task's description, its costs (red where the level cannot pay them) and its reward.
  void Show(LevelObject& levelObject, const Task& task, engine::Transform* targetTransform = nullptr,
            bool refreshOnly = false);
  // The "no_resources" message with the amounts still missing, for one second.
  void Show(LevelObject& levelObject, const Task& task, bool isNoResources, engine::Transform* targetTransform = nullptr,
            bool refreshOnly = false);
  // A localized key over a scene object of the map or a meta screen, for ten seconds.
  void Show(const std::string& localizationKey, engine::SceneObject& obj);
  // An achievement's localized name over `obj`, for one second.
  void Show(::Meta::Achievements achievement, engine::SceneObject& obj);
  // A localized description, a space and the level number of `lvlName` over `obj`, for ten seconds.
  void Show(const std::string& description, const std::string& lvlName, engine::SceneObject& obj);
  // A localized description at the pointer, for one second.
  void Show(const std::string& description);
  // Hides the box unless a timed hide is pending.
  void Hide();
  // Hides the box at once.
  void ForceHide();

  // The level number inside a scene name ("Level 12" gives 12), 0 when there is none.
  static int GetSceneNumber(std::string_view lvlName);

  // The text shown last, the background it chose, and whether a timed hide is pending.
  std::string ShownText() const;
  const engine::Sprite* BackgroundSprite() const;
  bool HidePending() const { return _hideCoroutine.IsRunning(); }
  bool IsShown() const { return GetSceneObject().ActiveSelf(); }
  const std::vector<const Task*>& ChestTasks() const { return _chestTasks; }
  void SetChestTasks(std::vector<const Task*> tasks) { _chestTasks = std::move(tasks); }
  const std::vector<const engine::Sprite*>& Sprites() const { return _sprites; }
  void SetSprites(std::vector<const engine::Sprite*> sprites) { _sprites = std::move(sprites); }
  // The object and task of the current text, none once hidden.
  LevelObject* CurrentLevelObject() const { return _levelObject.Get(); }
  const Task* CurrentTask() const { return _task; }

  bool isBonus = false;

 private:
  // Sets the text and the background for its number of lines.
  void SetText(const std::string& text);
  void Remember(LevelObject& levelObject, const Task* task, engine::Transform* targetTransform);
  void StopTimedHide();
  void StartTimedHide(float delay);
  // Places the box directly over a world point, or at a screen point, and shows it for `delay` s.
  void ShowAt(const std::string& text, engine::Vector3 point, bool pointIsOnScreen, float delay);
  // Moves the box's pivot to a world point (through the main camera below a screen-space canvas)
  // or to a screen point.
  void PlaceAt(engine::Vector3 point, bool pointIsOnScreen);
  void ClampInParent();
  engine::Routine PlaceAfterFrame();
  engine::Routine HideAfter(float delay);
  // The worker picture's name: the resource's name, with "B" on a bonus level.
  std::string WorkerPictureName(const ::Vantor::Game::TaskManagement::TaskCost& cost) const;
  void OnLevelMouseEvent(const ::Vantor::Game::Level::LevelMouseEvent& event);
  void OnLevelEvent(const ::Vantor::Game::Level::LevelEvent& event);
  void StopListening();

  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Image> _image;
  std::vector<const engine::Sprite*> _sprites;
  std::vector<const Task*> _chestTasks;
  engine::RoutineHandle _hideCoroutine;
  engine::RoutineHandle _placeCoroutine;
  engine::Ref<LevelObject> _levelObject;
  const Task* _task = nullptr;
  // The anchor's object: a transform is reached through the object that owns it.
  engine::Ref<engine::SceneObject> _targetTransform;
  bool _listening = false;
};

}  // namespace Level

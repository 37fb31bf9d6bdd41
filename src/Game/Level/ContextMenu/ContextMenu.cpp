/*
 * Turns a press on a level object into an order, a menu of its tasks or a refusal.
 * OnLevelMouseEvent closes the open menu, then HandlePress checks darkness, offered tasks,
 * tutorial lock and the route from the base, in that order. A single task is ordered at once;
 * several open a menu whose buttons are borrowed from the prefab cache and given back in Clear.
 * Single tasks ordered without a route wait in _blockedTasks and count against maxIgnorePathTask
 * until they end or a route appears. Init must run first, since it adds the event listeners.
 */
#include "Game/Level/ContextMenu/ContextMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Level/ContextMenu/ContextMenuEvent.h"
#include "Vantor/Game/LevelObject/Components/Visibility/VisibilityComponent.h"
#include "Game/Level/ContextMenu/ContextMenuItem.h"
#include "Game/Level/ContextMenu/IBlockedPathDisplay.h"
#include "Game/Level/ContextMenu/ITutorialTaskLock.h"
#include "Game/Level/ContextMenu/MenuTooltip.h"
#include "Game/Level/NoResourceEvent.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Level/LevelConfig.h"
#include "Vantor/Game/Level/LevelPlatform.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/LevelObject/Components/Work/WorkComponent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskInQueue.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "Vantor/Utils/Cache/PrefabsCache.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Level::ContextMenu {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelMouseEvent;
using ::Vantor::Game::Level::LevelMouseEventType;
using ::Vantor::Game::Level::LevelPlatform;
using ::Vantor::Game::NavGraph::NavGraphPoint;
using ::Vantor::Game::TaskManagement::TaskInQueueEvent;
using ::Vantor::Game::TaskManagement::TaskManager;
using ::Vantor::Game::TaskManagement::TaskManagerEventType;
using ::Vantor::Utils::Cache::CachablePrefab;
using ::Vantor::Utils::Cache::PrefabsCache;
using LevelRuntime = ::Vantor::Game::Level::Level;

engine::Callbacks<int> ContextMenu::OnMenuShow;

namespace {
// The screen point (pixels, origin bottom left) of a world point, the inverse of the level's
// pointer mapping.
engine::Vector2 WorldToScreen(engine::Vector3 world) {
  if (engine::Camera* camera = engine::Camera::Main()) return camera->WorldToScreenPoint(world).XY();
  // Without a main camera the default scale is used and the world origin falls on the middle of
  // the default screen.
  return {world.x * LevelPlatform::DefaultPixelsPerUnit + LevelPlatform::DefaultScreenWidth * 0.5f,
          world.y * LevelPlatform::DefaultPixelsPerUnit + LevelPlatform::DefaultScreenHeight * 0.5f};
}

bool IsRestrictedOnLevel(const ::Vantor::Game::TaskManagement::Task* task) {
  const LevelRuntime* level = LevelRuntime::ExistingInstance();
  // With no level running nothing counts as restricted.
  return level && !level->IsTaskAllowed(task);
}
}  // namespace

void ContextMenu::Describe(engine::TypeDescription<ContextMenu>& d) {
  d.Optional("offsets", &ContextMenu::offsets);
  d.Optional("contextMenuButtons", &ContextMenu::contextMenuButtons);
  d.Optional("baseTag", &ContextMenu::_baseTag);
  d.Optional("taskUnavailableSound", &ContextMenu::_taskUnavailableSound);
  d.Field("contextMenuItemPrefab", &ContextMenu::_contextMenuItemPrefab);
  d.Field("buttonsContainer", &ContextMenu::_buttonsContainer);
  d.Optional("exitButton", &ContextMenu::exitButton);
  d.Optional("mouseTask", &ContextMenu::_mouseTask);
  d.Optional("maxIgnorePathTask", &ContextMenu::maxIgnorePathTask);
  // AlignInsideCanvas reads the margins by index (0 left, 1 right, 2 top, 3 bottom) and leaves the
  // menu where it is unless there are exactly four.
  d.Check([](const ContextMenu& menu, const engine::ReadContext& where) {
    if (menu.offsets.size() != 4) {
      where.At("offsets").Error("four margins are needed (left, right, top, bottom), found " +
                                std::to_string(menu.offsets.size()));
    }
    if (menu.maxIgnorePathTask < 0) where.At("maxIgnorePathTask").Error("must not be negative");
  });
}

// Can run again: the cached scene objects are collected anew, and the _listening flag keeps the
// handlers from being added twice. _blockedTasks and _ignorePathBlokerCount are reset together
// because the count must equal the length of the list.
void ContextMenu::Init() {
  _contextMenuItems.clear();
  _blockedTasks.clear();
  _ignorePathBlokerCount = 0;
  engine::World& world = GetSceneObject().GetWorld();
  if (engine::SceneObject* base = world.FindWithTag(_baseTag)) {
    _basePoint = engine::Ref<NavGraphPoint>(base->GetComponent<NavGraphPoint>());
  }
  // Despite the name, these are the lit areas: PointerInLight answers true over one of them. When
  // none is found, HandlePress leaves out the pointer test, so a level without lights is not dark.
  _darkColliders.clear();
  for (engine::SceneObject* light : world.FindObjectsWithTag("Light")) {
    if (auto* collider = light->GetComponent<engine::Collider2D>()) _darkColliders.emplace_back(collider);
  }
  _mouses.clear();
  for (engine::SceneObject* mouse : world.FindObjectsWithTag("Mouse")) _mouses.emplace_back(mouse);
  if (!_listening) {
    EventManager::Instance()->AddEventListener<LevelMouseEvent, &ContextMenu::OnLevelMouseEvent>(this);
    EventManager::Instance()->AddEventListener<TaskInQueueEvent, &ContextMenu::OnTaskInQueueEvent>(this);
    _listening = true;
  }
  if (engine::SceneObject* exit = exitButton.Get()) exit->SetActive(false);
}

void ContextMenu::OnEnabled() { rect = engine::Ref<engine::ui::RectTransform>(GetSceneObject().GetComponent<engine::ui::RectTransform>()); }

void ContextMenu::OnDestroyed() {
  SceneSingleton::OnDestroyed();
  StopListening();
}

void ContextMenu::StopListening() {
  if (!_listening) return;
  // Cleared before the manager is looked up, so a second call returns early even if the manager
  // was already gone.
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelMouseEvent, &ContextMenu::OnLevelMouseEvent>(this);
    bus->RemoveEventListener<TaskInQueueEvent, &ContextMenu::OnTaskInQueueEvent>(this);
  }
}

NavGraphPoint* ContextMenu::BasePoint() const { return _basePoint.Get(); }

std::vector<const engine::Sprite*> ContextMenu::GetSpriteForTask(const Task* task) const {
  // The first entry containing the task wins, and its sprites come back in the order hover,
  // normal, pressed. An unlisted task gives an empty vector, so test the size before indexing.
  for (const ContextMenuButton& button : contextMenuButtons) {
    if (button.Contains(task)) return {button.hover, button.normal, button.pressed};
  }
  return {};
}

void ContextMenu::OnLevelMouseEvent(const LevelMouseEvent& event) {
  LevelRuntime* level = LevelRuntime::ExistingInstance();
  if (!level || !level->Started() || event.EventSubtype() != LevelMouseEventType::MouseDown) return;
  // Any press on a handler, the background included, closes an open menu.
  Clear();
  // A target that is no level object, such as the background, makes the cast null, and the press
  // then does no more than close the menu.
  auto* levelObject = dynamic_cast<LevelObject*>(event.Target());
  if (!levelObject) return;
  HandlePress(*levelObject);
}

bool ContextMenu::PointerInLight() const {
  // The mouse position is in screen pixels and the physics query takes world coordinates, hence
  // the conversion.
  const engine::Vector2 point = LevelPlatform::ScreenToWorldPoint(engine::Input::MousePosition());
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(point)) {
    for (const auto& light : _darkColliders) {
      if (light.Get() == hit) return true;
    }
  }
  return false;
}

bool ContextMenu::HiddenByVisibilityAreas(const LevelObject& levelObject) {
  // An object that the level's visibility areas keep hidden is in darkness too, lit colliders or not.
  const auto* visibility =
      levelObject.GetSceneObject().GetComponent<Vantor::Game::LevelObject::Components::Visibility::VisibilityComponent>();
  // An object without the component, or whose component is inactive, does not count as hidden.
  return visibility && visibility->Active() && !visibility->Visible();
}

void ContextMenu::UpdateClickOnMouse() {
  const engine::Vector2 point = LevelPlatform::ScreenToWorldPoint(engine::Input::MousePosition());
  clickOnMouse = false;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(point)) {
    for (const auto& mouse : _mouses) {
      // The scene object carrying the hit collider is compared, so a collider on a mouse's child
      // does not count unless that child is tagged too.
      if (mouse.Get() == &hit->GetSceneObject()) clickOnMouse = true;
    }
  }
}

// The order of the checks decides the player's answer: a dark object says so even when it has no
// route either, and an object offering no tasks goes to cancelling before the tutorial lock is
// asked.
void ContextMenu::HandlePress(LevelObject& levelObject) {
  if ((!_darkColliders.empty() && !PointerInLight()) || HiddenByVisibilityAreas(levelObject)) {
    MenuTooltip::ShowMessage(levelObject, "ObjectInDark");
    return;
  }
  if (!_mouses.empty()) UpdateClickOnMouse();
  auto* workComponent = levelObject.GetSceneObject().GetComponent<WorkComponent>();
  const auto* state = levelObject.CurrentState();
  if (!state || state->Tasks().empty()) {
    CancelUnstartedTask(workComponent);
    return;
  }
  const std::vector<Task*>& tasks = state->Tasks();
  if (const ITutorialTaskLock* lock = ITutorialTaskLock::Active()) {
    const auto& allowed = lock->RestrictedTasks();
    // The lock is tested for the object as a whole: one permitted task among three is enough to
    // let the press through.
    const bool any = std::any_of(tasks.begin(), tasks.end(), [&allowed](const Task* task) {
      return std::find(allowed.begin(), allowed.end(), task) != allowed.end();
    });
    if (!any) return;
  }
  // Without a base nothing can be measured, so nothing is ordered.
  const bool hasBase = FindBasePoint() != nullptr;
  const bool reachable = hasBase && workComponent && ReachableFromBase(*workComponent);
  // A missing work component or base refuses at once; a missing route does so only when the
  // allowance is used up. With maxIgnorePathTask at 2, unreachable orders pass at counts 0 and 1,
  // and the next finds 2 >= 2 and is refused.
  if (!workComponent || !hasBase || (!reachable && _ignorePathBlokerCount >= maxIgnorePathTask)) {
    RefuseNoPath(levelObject, workComponent);
    return;
  }
  const int taskCount = static_cast<int>(tasks.size());
  if (taskCount == 1) {
    // When the pointer is also over a mouse, a lone task other than _mouseTask is dropped without
    // a message, and OnMenuShow is not raised.
    if (tasks.front() && clickOnMouse && tasks.front() != _mouseTask) return;
    if (tasks.front()) OrderSingleTask(levelObject, *tasks.front(), reachable);
  } else {
    Show(levelObject);
  }
  // Raised after Show, so listeners find the buttons in place. It is raised with 1 as well, when
  // no menu opens, and the number includes tasks for which Show made no button.
  OnMenuShow.Raise(taskCount);
  if (taskCount >= 2) {
    if (engine::SceneObject* exit = exitButton.Get()) exit->SetActive(true);
  }
}

NavGraphPoint* ContextMenu::FindBasePoint() {
  // The search is repeated at each call until a base is found; from then on the stored reference
  // answers.
  if (!_basePoint) {
    // The base may come later than the menu (a template placed at start).
    if (engine::SceneObject* base = GetSceneObject().GetWorld().FindWithTag(_baseTag)) {
      _basePoint = engine::Ref<NavGraphPoint>(base->GetComponent<NavGraphPoint>());
    }
  }
  if (!_basePoint) {
    engine::Log::Warning("ContextMenu: no scene object tagged \"" + _baseTag +
                         "\" carries a navigation point; no route from the workers' base can be found");
  }
  return _basePoint.Get();
}

bool ContextMenu::ReachableFromBase(WorkComponent& workComponent) {
  NavGraphPoint* basePoint = FindBasePoint();
  // The work component measures from the edges the base touches, and a null workpoint stands for
  // no free point within reach.
  return basePoint && workComponent.GetNearestFreeWaypointWithDistance(basePoint->AffectedEdges()).workpoint != nullptr;
}

void ContextMenu::RefuseNoPath(LevelObject& levelObject, WorkComponent* workComponent) {
  PlayTaskUnavailableSound();
  MenuTooltip::ShowMessage(levelObject, "no_path");
  if (auto* display = GetSceneObject().GetWorld().FindObjectOfType<IBlockedPathDisplay>()) {
    // Either pointer can be null, because HandlePress also comes here for an object without a work
    // component or a level without a base; a display has to cope with both.
    display->Show(workComponent, _basePoint.Get());
  }
}

// Permission is asked before price, so a task the level forbids is reported as blocked and not as
// short of resources. A task without a route is still queued here, since HandlePress has already
// checked the allowance.
void ContextMenu::OrderSingleTask(LevelObject& levelObject, const Task& task, bool reachable) {
  if (IsRestrictedOnLevel(&task)) {
    MenuTooltip::ShowMessage(levelObject, "Blocked");
    return;
  }
  if (!task.IsTaskAvailable(&levelObject)) {
    RefuseUnaffordable(task, levelObject);
    auto* workComponent = levelObject.GetSceneObject().GetComponent<WorkComponent>();
    MenuTooltip::ShowNoResources(levelObject, task, workComponent ? &workComponent->GetSceneObject().GetTransform() : nullptr);
    return;
  }
  TaskInQueue* queued = TaskManager::Instance()->AddTask(&levelObject, &task, nullptr);
  // Only a task really queued on an unreachable object counts against the allowance.
  if (!reachable && queued) {
    // The queue entry is held weakly: this list does not keep a finished task alive, and an
    // expired pointer later tells RecheckBlockedTasks that the task is gone.
    _blockedTasks.push_back({queued->weak_from_this(), &task, engine::Ref<LevelObject>(&levelObject)});
    ++_ignorePathBlokerCount;
  }
}

void ContextMenu::CancelUnstartedTask(WorkComponent* workComponent) {
  if (!workComponent) return;
  TaskInQueue* current = workComponent->CurrentTask();
  // denorm_min is the smallest positive float, so the test means "any progress at all": at 0 the
  // task can still be cancelled, at 0.01 it is left to run.
  if (!current || workComponent->WorkProgress >= std::numeric_limits<float>::denorm_min()) return;
  TaskManager* manager = TaskManager::ExistingInstance();
  if (manager && manager->IsQueued(*current)) manager->CancelTask(*current);
}

void ContextMenu::RefuseUnaffordable(const Task& task, LevelObject& levelObject) {
  PlayTaskUnavailableSound();
  LevelRuntime* level = LevelRuntime::ExistingInstance();
  if (!level) return;
  // A copy: the task's cost list is refilled by the next question about its costs.
  const std::vector<::Vantor::Game::TaskManagement::TaskCost> costs = task.GetCurrentCosts(&levelObject);
  for (const auto& cost : costs) {
    if (!cost.Resource()) continue;
    // One event goes out for each resource that falls short: for costs of 5 and 2 against stocks
    // of 3 and 4, only the first is reported. A stock equal to the cost is enough.
    if (level->GetResourceCount(cost.Resource()) < static_cast<float>(cost.ResourceCount())) {
      EventManager::Instance()->DispatchEvent(
          NoResourceEvent(NoResourceEventType::NO_RESOURCE, const_cast<::Vantor::Game::Resources::Resource*>(cost.Resource())));
    }
  }
}

void ContextMenu::PlayTaskUnavailableSound() {
  // Counts the requests, so it goes up even when no sound is authored or no audio manager exists.
  ++_taskUnavailableSoundsPlayed;
  if (!_taskUnavailableSound) return;
  if (auto* audio = ::Vantor::Common::Audio::AudioManager::Instance()) {
    _soundSource = engine::Ref<engine::AudioSource>(audio->PlaySound(nullptr, _taskUnavailableSound));
  }
}

void ContextMenu::Show(LevelObject& levelObject) {
  EventManager::Instance()->DispatchEvent(ContextMenuEvent(ContextMenuEventType::Show, &GetSceneObject()));
  // The menu is centred on a point one world unit above the object, converted to pixels because
  // its transform is placed in screen coordinates.
  const engine::Vector3 above = levelObject.GetSceneObject().GetTransform().Position() + engine::Vector3{0.0f, 1.0f, 0.0f};
  const engine::Vector2 screen = WorldToScreen(above);
  GetSceneObject().GetTransform().SetPosition({screen.x, screen.y, 0.0f});
  if (const auto* state = levelObject.CurrentState()) {
    engine::Transform* container = _buttonsContainer ? &_buttonsContainer->GetSceneObject().GetTransform() : nullptr;
    for (Task* task : state->Tasks()) {
      // A skipped task leaves no gap among the buttons, but it remains in the count HandlePress
      // passes to OnMenuShow.
      if (!task || IsRestrictedOnLevel(task)) continue;
      PrefabsCache* cache = PrefabsCache::Instance();
      if (!cache) {
        engine::Log::Error("ContextMenu: no instance cache in this scene for the menu buttons");
        break;
      }
      engine::SceneObject* button = cache->GetCachedInstanceForPrefab(_contextMenuItemPrefab.Get(), container);
      if (!button) continue;
      // Buttons stand in task order among the container's children, whatever the cache gave out.
      if (container) button->GetTransform().SetSiblingIndex(container->ChildCount() - 1);
      if (auto* item = button->GetComponent<ContextMenuItem>()) item->Show(levelObject, *task);
      // The cache's own component is stored because FreeCachedInstance takes it back in Clear; a
      // button without one leaves an empty entry that Clear passes over.
      _contextMenuItems.emplace_back(button->GetComponent<CachablePrefab>());
    }
  }
  // Comes last because it corrects the position set above.
  AlignInsideCanvas();
}

void ContextMenu::AlignInsideCanvas() {
  engine::ui::RectTransform* own = rect.Get();
  engine::ui::Canvas* canvas = own ? own->GetCanvas() : nullptr;
  if (!own || !canvas || offsets.size() != 4) return;
  const engine::Vector2 canvasSize = canvas->Size();
  const engine::Vector2 size = own->Size();
  engine::Vector2 position = own->AnchoredPosition();
  // The anchored position is taken as the menu's centre. On a canvas 1000 wide with a right margin
  // of 20, a menu 200 wide at x = 950 would end at 1050, beyond 980, so x becomes 880. The left
  // margin is tested after the right and the bottom after the top, so left and bottom win when the
  // menu is too large for both.
  if (canvasSize.x - offsets[1] < position.x + size.x / 2) position.x = canvasSize.x - offsets[1] - size.x / 2;
  if (offsets[0] > position.x - size.x / 2) position.x = offsets[0] + size.x / 2;
  if (canvasSize.y - offsets[2] < position.y + size.y / 2) position.y = canvasSize.y - offsets[2] - size.y / 2;
  if (offsets[3] > position.y - size.y / 2) position.y = offsets[3] + size.y / 2;
  own->SetAnchoredPosition(position);
}

// Runs at every press once the level has started, menu open or not; with no items it still lets
// the level take the mouse again and hides the exit button.
void ContextMenu::Clear() {
  if (auto* cache = PrefabsCache::ExistingInstance()) {
    for (const auto& item : _contextMenuItems) {
      if (item) cache->FreeCachedInstance(item.Get());
    }
  }
  _contextMenuItems.clear();
  if (LevelRuntime* level = LevelRuntime::ExistingInstance()) level->SetIgnoreMouse(false);
  if (engine::SceneObject* exit = exitButton.Get()) exit->SetActive(false);
}

std::vector<ContextMenu::OpenItem> ContextMenu::OpenItems() const {
  std::vector<OpenItem> items;
  for (const auto& cached : _contextMenuItems) {
    // Buttons destroyed or switched off since the menu opened are left out.
    if (!cached || !cached->GetSceneObject().ActiveInHierarchy()) continue;
    const auto* item = cached->GetSceneObject().GetComponent<ContextMenuItem>();
    const auto* box = cached->GetSceneObject().GetComponent<engine::ui::RectTransform>();
    if (!item || !item->Task()) continue;
    OpenItem entry;
    entry.task = item->Task();
    entry.levelObject = item->GetLevelObject();
    entry.screenRect = box ? box->WorldRect() : engine::Rect{};
    // Worked out at the time of the call, so it can differ from what the button showed when the
    // menu opened.
    entry.available = entry.levelObject && entry.task->IsTaskAvailable(entry.levelObject);
    items.push_back(entry);
  }
  return items;
}

void ContextMenu::OnTaskInQueueEvent(const TaskInQueueEvent& event) {
  const auto type = event.EventSubtype();
  if (type != TaskManagerEventType::TaskComplete && type != TaskManagerEventType::TaskCancelled) return;
  for (std::size_t i = 0; i < _blockedTasks.size(); ++i) {
    // A listed task that ends gives its place back at once, and the remaining entries are not
    // rechecked for that event.
    if (_blockedTasks[i].taskInQueue.lock().get() == event.Target()) {
      ReleaseBlockedTask(i);
      return;
    }
  }
  // The end of any other task may have opened a route, so the waiting ones are measured again. The
  // flag lets several events in one frame share a single recheck.
  if (_blockedTasks.empty() || _recheckPending) return;
  _recheckPending = true;
  StartRoutine(RecheckBlockedTasks());
}

// The entry and its count go together; changing one alone would shift the allowance HandlePress
// compares.
void ContextMenu::ReleaseBlockedTask(std::size_t index) {
  _blockedTasks.erase(_blockedTasks.begin() + static_cast<std::ptrdiff_t>(index));
  --_ignorePathBlokerCount;
}

engine::Routine ContextMenu::RecheckBlockedTasks() {
  // Waiting for the end of the frame lets the other listeners of the event finish before routes
  // are measured. The flag is lowered before the walk, so a later event can ask for a new one.
  co_await engine::EndOfFrame();
  _recheckPending = false;
  for (std::size_t i = 0; i < _blockedTasks.size();) {
    const BlockedTask& entry = _blockedTasks[i];
    LevelObject* levelObject = entry.levelObject.Get();
    auto* workComponent = levelObject ? levelObject->GetSceneObject().GetComponent<WorkComponent>() : nullptr;
    // A task gone from the queue without an event, or an object gone, no longer waits either.
    const bool gone = entry.taskInQueue.expired() || !levelObject;
    if (gone || (workComponent && ReachableFromBase(*workComponent))) {
      // Erasing moves the next entry into place i, so i stays: with A, B, C, releasing A puts B at
      // 0. The entry reference is invalid from here on.
      ReleaseBlockedTask(i);
    } else {
      ++i;
    }
  }
}

}  // namespace Level::ContextMenu

ENGINE_REGISTER_COMPONENT(Level::ContextMenu::ContextMenu, "ContextMenu")
ENGINE_REGISTER_METHOD(Level::ContextMenu::ContextMenu, "Clear", &Level::ContextMenu::ContextMenu::Clear)

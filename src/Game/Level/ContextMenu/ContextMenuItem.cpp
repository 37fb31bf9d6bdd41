/*
 * Runs one pooled button of the ring menu, from taking on a task to ordering it. Show stores the
 * object and task and puts on the sprites that the menu's records give for that task; a resource
 * event later repaints the same pair. The pointer handlers work on that stored pair and do nothing
 * with it once the object is gone or no task is set. A click passes the tutorial lock first and
 * the cost check second, then ends in the task manager's queue or in a refusal.
 */
#include "Game/Level/ContextMenu/ContextMenuItem.h"

#include "Game/Level/ContextMenu/ContextMenu.h"
#include "Game/Level/ContextMenu/ITutorialTaskLock.h"
#include "Game/Level/ContextMenu/MenuTooltip.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/Log.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Level::ContextMenu {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Resources::ResourceValueEvent;
using LevelRuntime = ::Vantor::Game::Level::Level;

void ContextMenuItem::Describe(engine::TypeDescription<ContextMenuItem>&) {}

void ContextMenuItem::OnCreated() { FindParts(); }

// Safe to call repeatedly: a part already found is kept, and a missing one is looked for again on
// the next call. The template's look is read only in the call that finds the button, before
// ShowLook has changed any sprite, so a reused button can't save another task's look as the
// template's.
void ContextMenuItem::FindParts() {
  if (!_text) _text = engine::Ref<engine::ui::Text>(GetSceneObject().GetComponentInChildren<engine::ui::Text>(true));
  if (_button) return;
  _button = engine::Ref<engine::ui::Button>(GetSceneObject().GetComponent<engine::ui::Button>());
  // The template's own look, for tasks that have none of their own (the button is pooled and may
  // have shown another task's look before).
  if (const engine::ui::Button* button = _button.Get()) {
    _templateState = button->GetSpriteState();
    const engine::ui::Image* image = button->GetImage();
    _templateSprite = image ? image->GetSprite() : nullptr;
  }
}

void ContextMenuItem::OnEnabled() {
  // The flag keeps the listener registered once, however often the button goes in and out of the
  // pool.
  if (_listening) return;
  EventManager::Instance()->AddEventListener<ResourceValueEvent, &ContextMenuItem::OnResourceValueEvent>(this);
  _listening = true;
}

void ContextMenuItem::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  // ExistingInstance, unlike Instance, may give null, so a button disabled after the event manager
  // has gone just skips the removal.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<ResourceValueEvent, &ContextMenuItem::OnResourceValueEvent>(this);
  }
}

void ContextMenuItem::Show(LevelObject& levelObject, const ::Vantor::Game::TaskManagement::Task& task) {
  ShowLook(levelObject, task, true);
}

void ContextMenuItem::ShowLook(LevelObject& levelObject, const ::Vantor::Game::TaskManagement::Task& task, bool warn) {
  // Repeated here so that Show also works on a button whose OnCreated has not run yet.
  FindParts();
  _levelObject = engine::Ref<LevelObject>(&levelObject);
  _task = &task;
  if (engine::ui::Text* text = _text.Get()) text->SetText("");
  engine::ui::Button* button = _button.Get();
  // The object and task are already stored, so hovering and clicking still work without a button
  // component.
  if (!button) return;
  button->SetTransition(engine::ui::Transition::SpriteSwap);
  ContextMenu* menu = ContextMenu::ExistingInstance();
  const auto sprites = menu ? menu->GetSpriteForTask(&task) : std::vector<const engine::Sprite*>{};
  // GetSpriteForTask gives three sprites or an empty list, and a missing menu counts as empty too.
  // Both sprite settings are then restored, since the previous task may have replaced them.
  if (sprites.size() != 3) {
    if (warn) {
      engine::Log::Warning("ContextMenu: no button record lists the task \"" + task.Name() +
                           "\"; its button keeps the template's look");
    }
    button->SetSpriteState(_templateState);
    if (engine::ui::Image* image = button->GetImage()) image->SetSprite(_templateSprite);
    return;
  }
  engine::ui::SpriteState state = button->GetSpriteState();
  state.highlightedSprite = sprites[0];
  state.pressedSprite = sprites[1];
  state.selectedSprite = sprites[2];
  button->SetSpriteState(state);
  if (engine::ui::Image* image = button->GetImage()) image->SetSprite(sprites[1]);
}

void ContextMenuItem::OnResourceValueEvent(const ResourceValueEvent&) {
  // Shown again as it was, without repeating the warning of a missing look.
  if (LevelObject* levelObject = _levelObject.Get(); levelObject && _task) ShowLook(*levelObject, *_task, false);
}

void ContextMenuItem::OnPointerEnter(engine::PointerEventData&) {
  if (LevelRuntime* level = LevelRuntime::ExistingInstance()) level->SetIgnoreMouse(true);
  if (LevelObject* levelObject = _levelObject.Get(); levelObject && _task) {
    MenuTooltip::ShowTask(*levelObject, *_task, &GetSceneObject().GetTransform());
  }
}

void ContextMenuItem::OnPointerExit(engine::PointerEventData&) {
  if (LevelRuntime* level = LevelRuntime::ExistingInstance()) level->SetIgnoreMouse(false);
  MenuTooltip::Hide();
}

void ContextMenuItem::OnPointerClick(engine::PointerEventData&) {
  LevelObject* levelObject = _levelObject.Get();
  if (!levelObject || !_task) return;
  // Checked before the cost, so a locked task ends silently even when it is also too expensive.
  if (!ITutorialTaskLock::Allows(_task)) return;
  ContextMenu* menu = ContextMenu::ExistingInstance();
  // The cost is tested at the click, not when the ring opened, so resources gained or spent in
  // between count.
  if (_task->IsTaskAvailable(levelObject)) {
    MenuTooltip::Hide();
    // A local copy, because after Clear the _task member may already belong to this button's next
    // use.
    const auto* task = _task;
    // Clearing hands this button back to the cache, which may give it out again at once.
    if (menu) menu->Clear();
    ::Vantor::Game::TaskManagement::TaskManager::Instance()->AddTask(levelObject, task, nullptr);
    return;
  }
  // Needs the menu for the sound and blinks; the tooltip below appears even without one.
  if (menu) menu->RefuseUnaffordable(*_task, *levelObject);
  // The message names what is missing, not just that something is.
  MenuTooltip::ShowNoResources(*levelObject, *_task, &GetSceneObject().GetTransform());
}

}  // namespace Level::ContextMenu

ENGINE_REGISTER_COMPONENT(Level::ContextMenu::ContextMenuItem, "ContextMenuItem")

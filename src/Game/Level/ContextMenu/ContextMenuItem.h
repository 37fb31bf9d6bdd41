#pragma once

#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::ContextMenu {

// One button of the ring menu: it stands for one task on one level object and takes that task's
// look. Hovering it shows the task's description and costs (and the level stops reading the pointer
// meanwhile); a click orders the task, or refuses with "no_resources" and the short resources
// blinking. Buttons are pooled by the scene's object cache.
class ContextMenuItem : public engine::Behaviour {
 public:
  using LevelObject = ::Vantor::Game::LevelObject::LevelObject;

  // No authored fields: the text is found among the children, the button on the same object.
  static void Describe(engine::TypeDescription<ContextMenuItem>& d);

  // Takes the object and the task and shows the task's look; a task without a look in the menu's
  // button records keeps the template's sprites.
  void Show(LevelObject& levelObject, const ::Vantor::Game::TaskManagement::Task& task);
  const ::Vantor::Game::TaskManagement::Task* Task() const { return _task; }
  LevelObject* GetLevelObject() const { return _levelObject.Get(); }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

 private:
  void OnResourceValueEvent(const ::Vantor::Game::Resources::ResourceValueEvent& event);
  void FindParts();

  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<LevelObject> _levelObject;
  const ::Vantor::Game::TaskManagement::Task* _task = nullptr;
  bool _listening = false;
};

}  // namespace Level::ContextMenu

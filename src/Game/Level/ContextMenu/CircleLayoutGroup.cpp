/*
 * Keeps Arrange subscribed to ContextMenu::OnMenuShow while the component is enabled; a raise
 * rereads the element's children and moves the active ones, so the menu must have its buttons in
 * place before it raises.
 */
#include "Game/Level/ContextMenu/CircleLayoutGroup.h"

#include <cmath>
#include <numbers>

#include "Game/Level/ContextMenu/ContextMenu.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::ContextMenu {

void CircleLayoutGroup::Describe(engine::TypeDescription<CircleLayoutGroup>& d) {
  d.Optional("distanceFromCenter", &CircleLayoutGroup::distanceFromCenter);
}

void CircleLayoutGroup::OnEnabled() {
  if (_listenerKey == 0) _listenerKey = ContextMenu::OnMenuShow.Add([this](int tasksCount) { Arrange(tasksCount); });
}

void CircleLayoutGroup::OnDisabled() { StopListening(); }

void CircleLayoutGroup::OnDestroyed() { StopListening(); }

void CircleLayoutGroup::StopListening() {
  if (_listenerKey == 0) return;
  ContextMenu::OnMenuShow.Remove(_listenerKey);
  _listenerKey = 0;
}

void CircleLayoutGroup::Arrange(int tasksCount) {
  _buttons.clear();
  for (engine::Transform* child : GetSceneObject().GetTransform().Children()) _buttons.emplace_back(&child->GetSceneObject());
  childrensCount = static_cast<int>(_buttons.size());
  if (tasksCount <= 0) return;
  // Whole-number division: 4 tasks give 90 degrees, while 7 give 51 and leave a wider last gap of
  // 54.
  const int step = 360 / tasksCount;
  int index = 0;
  for (const auto& button : _buttons) {
    engine::SceneObject* object = button.Get();
    if (!object || !object->ActiveSelf()) continue;
    // 450 is the top of the circle (90) plus a full turn. With a step of 90, indexes 0, 1 and 2
    // give 450, 360 and 270 degrees: top, right, bottom.
    const double radians = (450.0 - static_cast<double>(step * index)) * std::numbers::pi / 180.0;
    object->GetTransform().SetLocalPosition({static_cast<float>(std::cos(radians)) * distanceFromCenter,
                                             static_cast<float>(std::sin(radians)) * distanceFromCenter, 0.0f});
    // Inactive children take no index, so they leave no hole.
    ++index;
  }
}

}  // namespace Level::ContextMenu

ENGINE_REGISTER_COMPONENT(Level::ContextMenu::CircleLayoutGroup, "CircleLayoutGroup")

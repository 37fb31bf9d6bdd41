#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::ContextMenu {

// Lays the ring menu's buttons out on a circle around its element each time the menu is shown: the
// first active child straight above the centre, the others following clockwise, 360 div n degrees
// apart, where n is the number of tasks of the pressed object's state (tasks left out of the menu
// count too).
class CircleLayoutGroup : public engine::Behaviour {
 public:
  // Authored fields: distanceFromCenter (default 120).
  static void Describe(engine::TypeDescription<CircleLayoutGroup>& d);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // Places the active children for a menu of that many tasks.
  void Arrange(int tasksCount);

  float distanceFromCenter = 120.0f;
  int childrensCount = 0;

 private:
  void StopListening();

  std::vector<engine::Ref<engine::SceneObject>> _buttons;
  int _listenerKey = 0;
};

}  // namespace Level::ContextMenu

#pragma once

#include <string>

#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::ContextMenu {

// A level object that changes state when pressed: while the level runs, a press on it in
// clickableState sends it to targetState.
class ClickableObject : public engine::Behaviour {
 public:
  // Authored fields: clickableState, targetState.
  static void Describe(engine::TypeDescription<ClickableObject>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  std::string clickableState;
  std::string targetState;

 private:
  void OnLevelMouseEvent(const ::Vantor::Game::Level::LevelMouseEvent& event);

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  bool _listening = false;
};

}  // namespace Level::ContextMenu

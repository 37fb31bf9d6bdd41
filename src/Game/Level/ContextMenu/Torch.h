#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::ContextMenu {

// A light on a level: when its level object reaches one of enabledStates it announces its ID, and
// the task markers waiting for that torch light up.
class Torch : public engine::Behaviour {
 public:
  // Raised with the torch's ID when it lights.
  static engine::Callbacks<int> EnabledHandler;

  // Authored fields: enabledStates, ID.
  static void Describe(engine::TypeDescription<Torch>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  std::vector<std::string> enabledStates;
  int ID = 0;
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> levelObject;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);

  bool _listening = false;
};

}  // namespace Level::ContextMenu

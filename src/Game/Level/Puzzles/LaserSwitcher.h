#pragma once

#include <string>

#include "Game/Level/Puzzles/LaserGem.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Puzzles {

class LaserController;

// A gem holder of the light puzzle, on the holder's level object: in state1 it stands empty, in
// state2 it holds its gem, and it tells the ray each time (other states tell nothing).
class LaserSwitcher : public engine::Behaviour {
 public:
  // Authored fields: gem, state1, state2, controller (optional in a template, whose scene names it).
  static void Describe(engine::TypeDescription<LaserSwitcher>& d);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

  LaserGem gem = LaserGem::First;
  std::string state1;
  std::string state2;
  engine::Ref<LaserController> controller;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  void Tell();

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  bool _listening = false;
};

}  // namespace Level::Puzzles

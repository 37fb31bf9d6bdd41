#pragma once

#include <string>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Scripting {

// The base of the small scripting behaviours that react to their own level object's state changes
// (the level object on the same scene object). A behaviour starts listening with StartListening
// (most when started, some when created) and stops with StopListening or when destroyed.
class OwnStateListener : public engine::Behaviour {
 public:
  void OnDestroyed() override { StopListening(); }

  Vantor::Game::LevelObject::LevelObject* OwnLevelObject() const { return _own.Get(); }

 protected:
  // Called after each state change of the own level object, with its new state.
  virtual void OnOwnStateChanged(const std::string& stateName) = 0;

  void StartListening();
  void StopListening();
  // Sets the state of a level object (none is ignored).
  static void SetState(Vantor::Game::LevelObject::LevelObject* levelObject, const std::string& stateName);

 private:
  void OnLevelObjectEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event);

  engine::Ref<Vantor::Game::LevelObject::LevelObject> _own;
  bool _listening = false;
};

}  // namespace Level::Scripting

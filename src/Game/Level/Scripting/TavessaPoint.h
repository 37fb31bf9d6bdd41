#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Scripting {

// A place the heroine reaches: when a collider whose object's name contains "Tavessa" enters, it
// waits its pause in real time, sets the target object's state and switches itself off.
class TavessaPoint : public engine::Behaviour {
 public:
  // Authored fields: targetObject, targetState, pause.
  static void Describe(engine::TypeDescription<TavessaPoint>& d);

  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  engine::Routine Switch();

  engine::Ref<Vantor::Game::LevelObject::LevelObject> targetObject;
  std::string targetState;
  float pause = 0.0f;
  bool _switching = false;
};

}  // namespace Level::Scripting

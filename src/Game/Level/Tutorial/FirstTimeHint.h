#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Tutorial {

// A hint bubble a player sees once: the first Show() with tutorials switched on opens it and marks
// the player's persistent flag, so no later level opens it again; Close() (its button) hides it.
class FirstTimeHint : public engine::Behaviour {
 public:
  // Authored fields: hint (the bubble), flag (a persistent resource, 1 once the hint was seen).
  static void Describe(engine::TypeDescription<FirstTimeHint>& d);

  void Show();
  void Close();

 private:
  engine::Ref<engine::SceneObject> _hint;
  const ::Vantor::Game::Resources::Resource* _flag = nullptr;
};

}  // namespace Level::Tutorial

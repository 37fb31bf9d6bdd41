#pragma once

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

namespace Level::Creatures {

// A ledge the goat jumps to, on the ledge's level object. The ledge is free for the goat in
// "Free" and "WaitWorker"; the goat landing on a free ledge makes it "Goated"; a worker taking an
// "Occupied" ledge sends the goat that stands there jumping on.
class GoatPoint : public engine::Behaviour {
 public:
  // No authored fields.
  static void Describe(engine::TypeDescription<GoatPoint>& d);

  void OnEnabled() override;
  void OnDisabled() override;

  void SetGoat(::Vantor::Game::LevelObject::LevelObject* goat);
  void SetFree();
  ::Vantor::Game::LevelObject::LevelObject* Goat() const { return goat.Get(); }

  bool IsFree = false;
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> goat;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  void Refresh();
  bool InState(const char* state) const;

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  bool _listening = false;
};

}  // namespace Level::Creatures

#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Creatures {

class BeholderTarget;

// Petrifying eyes. When their level object turns "Fire" they pick every target that can be caught
// at that moment and, once per physics step for as long as they stay "Fire", catch each of those
// that is within radius. Targets destroyed meanwhile drop out.
class Beholder : public engine::Behaviour {
 public:
  // Authored fields: radius.
  static void Describe(engine::TypeDescription<Beholder>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  const std::vector<engine::Ref<BeholderTarget>>& Targets() const { return targets; }

  float radius = 1.0f;
  std::vector<engine::Ref<BeholderTarget>> targets;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  engine::Routine Stare();
  bool Firing() const;

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  engine::RoutineHandle _staring;
  bool _listening = false;
};

}  // namespace Level::Creatures

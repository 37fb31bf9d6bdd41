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
namespace Vantor::Game::Bonuses {
class Bonus;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Creatures {

// The thief. Each time his level object turns "Idle" he waits idleTime, draws one of his three
// bonuses from the level's seeded random numbers, turns "Cast1", "Cast2" or "Cast3" if he is still
// idle, and startCastTime later casts that bonus, whether or not he showed the cast.
class Autolycus : public engine::Behaviour {
 public:
  static constexpr int BonusCount = 3;

  // Authored fields: idleTime, startCastTime, bonuses (exactly three).
  static void Describe(engine::TypeDescription<Autolycus>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  float idleTime = 5.0f;
  float startCastTime = 1.0f;
  std::vector<::Vantor::Game::Bonuses::Bonus*> bonuses;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  engine::Routine Cast();
  bool InState(const char* state) const;

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  bool _listening = false;
};

}  // namespace Level::Creatures

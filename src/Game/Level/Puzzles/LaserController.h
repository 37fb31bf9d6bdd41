#pragma once

#include "Game/Level/Puzzles/LaserGem.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Puzzles {

// The ray of the light puzzle. Each gem set in its holder sends the ray on: the first gem lights
// ray1; without the central gem it ends at ray2, with it at ray3; the left gem turns it down ray4
// to end at ray5, or, with the right gem too, to go on through ray6. Half a second after a change
// the rays follow. Setting the left gem first flashes ray3b for over a second before the rays settle.
class LaserController : public engine::Behaviour {
 public:
  static constexpr double RayDelay = 0.5;
  static constexpr double BlinkStart = 0.2;
  static constexpr double BlinkLength = 1.2;

  // Authored fields: ray1 … ray6, ray3b.
  static void Describe(engine::TypeDescription<LaserController>& d);

  void SetGemState(LaserGem gem, bool state);
  bool GemSet(LaserGem gem) const;
  bool IsBonusBlinking() const { return isBonusBlinking; }

  engine::Ref<engine::SceneObject> ray1, ray2, ray3, ray4, ray5, ray6, ray3b;
  bool a = false, b = false, c = false, d = false;
  bool isBonusBlinking = false;

 private:
  engine::Routine UpdateRaysLater();
  engine::Routine Blink();
  void UpdateRays();
  static void Show(const engine::Ref<engine::SceneObject>& ray, bool visible);

  engine::RoutineHandle _blinking;
};

}  // namespace Level::Puzzles

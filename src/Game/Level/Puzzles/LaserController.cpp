/*
 * Holds four gem flags and derives from them which ray objects are active. SetGemState stores a
 * flag at once, but the rays are redrawn later by a routine: UpdateRaysLater for a plain change,
 * Blink for the left gem. Both end in UpdateRays, which works from the flags as they stand at that
 * moment, so changes made during a wait are included.
 */
#include "Game/Level/Puzzles/LaserController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Puzzles {

void LaserController::Describe(engine::TypeDescription<LaserController>& desc) {
  desc.Field("ray1", &LaserController::ray1);
  desc.Field("ray2", &LaserController::ray2);
  desc.Field("ray3", &LaserController::ray3);
  desc.Field("ray4", &LaserController::ray4);
  desc.Field("ray5", &LaserController::ray5);
  desc.Field("ray6", &LaserController::ray6);
  desc.Field("ray3b", &LaserController::ray3b);
}

bool LaserController::GemSet(LaserGem gem) const {
  switch (gem) {
    case LaserGem::First:
      return a;
    case LaserGem::Central:
      return b;
    case LaserGem::Left:
      return c;
    case LaserGem::Right:
      return d;
  }
  return false;
}

void LaserController::SetGemState(LaserGem gem, bool state) {
  switch (gem) {
    case LaserGem::First:
      a = state;
      break;
    case LaserGem::Central:
      b = state;
      break;
    case LaserGem::Left:
      c = state;
      // A blink still running would otherwise clear isBonusBlinking and hide ray3b in the middle
      // of the new one.
      if (_blinking) StopRoutine(_blinking);
      isBonusBlinking = true;  // before the check below, whenever the routine takes its first step
      // Runs for state false as well, so taking the left gem out blinks too.
      _blinking = StartRoutine(Blink());
      break;
    case LaserGem::Right:
      d = state;
      break;
  }
  // During a blink no delayed update is started, since Blink redraws from the current flags when
  // it ends.
  if (!isBonusBlinking) StartRoutine(UpdateRaysLater());
}

void LaserController::Show(const engine::Ref<engine::SceneObject>& ray, bool visible) {
  if (ray) ray->SetActive(visible);
}

engine::Routine LaserController::UpdateRaysLater() {
  co_await engine::Seconds(RayDelay);
  UpdateRays();
}

// With a, b and c set and d clear, ray1, ray4 and ray5 show. With only a and b set, ray1 and ray3
// do.
void LaserController::UpdateRays() {
  engine::Log::Message("UpdateRays");
  Show(ray1, a);
  Show(ray2, a && !b);
  Show(ray3, a && b && !c);
  Show(ray4, a && b && c);
  Show(ray5, a && b && c && !d);
  Show(ray6, a && b && c && d);
}

engine::Routine LaserController::Blink() {
  isBonusBlinking = true;
  co_await engine::Seconds(BlinkStart);
  Show(ray3, false);
  Show(ray4, false);
  // The flash needs the ray to get past the central gem; c plays no part.
  Show(ray3b, a && b);
  co_await engine::Seconds(BlinkLength);
  Show(ray3b, false);
  // Reached 0.2 + 1.2 = 1.4 seconds after the start.
  isBonusBlinking = false;
  _blinking = {};
  UpdateRays();
}

}  // namespace Level::Puzzles

ENGINE_REGISTER_ENUM(Level::Puzzles::LaserGem, "LaserGem",
                     {{"First", Level::Puzzles::LaserGem::First},
                      {"Central", Level::Puzzles::LaserGem::Central},
                      {"Left", Level::Puzzles::LaserGem::Left},
                      {"Right", Level::Puzzles::LaserGem::Right}})
ENGINE_REGISTER_COMPONENT(Level::Puzzles::LaserController, "LaserController")

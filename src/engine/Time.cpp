/*
 * Static access to the current world's clock, read afresh on each call so that a change of world
 * takes effect at once.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {
namespace {
TimeState& CurrentTimeState() {
  // Stands in while no world exists; a time scale set then stays here and does not reach a later
  // world.
  static TimeState none;
  World* world = World::Current();
  return world ? world->GetTime() : none;
}
}  // namespace

float Time::TimeScale() { return CurrentTimeState().timeScale; }
// Negative scales become 0, and so does NaN, because of the argument order.
void Time::SetTimeScale(float scale) { CurrentTimeState().timeScale = std::max(0.0f, scale); }
float Time::DeltaTime() {
  const TimeState& s = CurrentTimeState();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return CurrentTimeState().unscaledDeltaTime; }
double Time::GameTime() { return CurrentTimeState().gameTime; }
double Time::RealTime() { return CurrentTimeState().realTime; }
float Time::FixedDeltaTime() { return CurrentTimeState().fixedDeltaTime; }
long long Time::FrameCount() { return CurrentTimeState().frameCount; }
long long Time::FixedStepCount() { return CurrentTimeState().fixedStepCount; }

}  // namespace engine

/*
 * Reads and sets the clocks of the current world, which is looked up on every call.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {
namespace {
TimeState& State() {
  // Stands in while no world is current; a time scale set then stays here and does not pass to a
  // later world.
  static TimeState none;
  World* world = World::Current();
  return world ? world->GetTime() : none;
}
}  // namespace

float Time::TimeScale() { return State().timeScale; }
// A negative scale becomes 0, so game time cannot run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::DeltaTime() {
  const TimeState& s = State();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::GameTime() { return State().gameTime; }
double Time::RealTime() { return State().realTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
long long Time::FrameCount() { return State().frameCount; }
long long Time::FixedStepCount() { return State().fixedStepCount; }

}  // namespace engine

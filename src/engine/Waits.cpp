/*
 * Parks a routine on one of the wait types: each await_suspend notes the suspending handle and any
 * count, deadline or predicate in the routine's state, then passes that state to the scheduler
 * with a wait kind. The details are stored before Wait, so the state is complete when the
 * scheduler gets it.
 */
#include "engine/Waits.h"

#include "engine/RoutineScheduler.h"
#include "engine/RoutineState.h"
#include "engine/World.h"

namespace engine {
namespace {
RoutineState& Enter(Routine::Handle routine) {
  RoutineState& state = *routine.promise().state;
  state.leaf = routine;
  return state;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle routine) const {
  RoutineState& state = Enter(routine);
  state.scheduler->Wait(state, WaitKind::NextFrame);
}

void Frames::await_suspend(Routine::Handle routine) const {
  RoutineState& state = Enter(routine);
  state.frames = count;
  state.scheduler->Wait(state, WaitKind::Frames);
}

void Seconds::await_suspend(Routine::Handle routine) const {
  RoutineState& state = Enter(routine);
  // An absolute deadline: at gameTime 10.0, Seconds(0.5) waits for 10.5.
  state.until = World::Require().GetTime().gameTime + seconds;
  state.scheduler->Wait(state, WaitKind::Seconds);
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  RoutineState& state = Enter(routine);
  // realTime is neither scaled nor capped, so this deadline is reached even at time scale 0.
  state.until = World::Require().GetTime().realTime + seconds;
  state.scheduler->Wait(state, WaitKind::RealSeconds);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
  RoutineState& state = Enter(routine);
  state.scheduler->Wait(state, WaitKind::EndOfFrame);
}

void FixedStep::await_suspend(Routine::Handle routine) const {
  RoutineState& state = Enter(routine);
  state.scheduler->Wait(state, WaitKind::FixedStep);
}

void Until::await_suspend(Routine::Handle routine) const {
  RoutineState& state = Enter(routine);
  state.predicate = predicate;
  state.scheduler->Wait(state, WaitKind::Until);
}

}  // namespace engine

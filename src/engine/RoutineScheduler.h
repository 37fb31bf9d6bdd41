#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineState.h"

namespace engine {

class Behaviour;

// Runs the routines of one world: starts them, files their waits and resumes them at the right
// place of the frame. Waiting routines resume in the order they began waiting.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Behaviour& host, Routine routine);
  void Stop(const std::shared_ptr<RoutineState>& state);

  // Called by the awaitables.
  void Wait(RoutineState& state, WaitKind kind);

  // Places in the frame.
  void ResumeFrameWaits();
  void ResumeEndOfFrameWaits();
  void ResumeFixedStepWaits(long long step);

  int WaitingCount() const;
  // Ends every routine at once (world shutdown).
  void StopEverything();

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state);
  bool Ready(const RoutineState& state) const;
  std::shared_ptr<RoutineState> Find(RoutineState& state) const;

  std::vector<std::shared_ptr<RoutineState>> _frameWaits;
  std::vector<std::shared_ptr<RoutineState>> _endOfFrameWaits;
  std::vector<std::shared_ptr<RoutineState>> _fixedWaits;
};

}  // namespace engine

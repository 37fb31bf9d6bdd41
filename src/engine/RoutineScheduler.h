#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineState.h"

namespace engine {

class Behaviour;

// Runs the routines of one world: starts them, files their waits and resumes them at the right
// place of the frame. Waiting routines resume in the order they began waiting.
//
// A sleeping routine costs a frame nothing: waits on the game clock and on the real clock sit in
// queues ordered by the time they end, waits for a number of frames in one ordered by the frame
// they end in, and a frame looks only at the front of each. Waits for the next frame are a plain
// list. Only conditions (Until) are tested every frame. The routines due in a frame are resumed
// in the order they began waiting, whichever queue they sat in, and the conditions are tested at
// their own place in that order, after the routines that began waiting before them have run.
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
  // A wait in one of the ordered queues: it ends at `mark` (a clock value or a frame number).
  struct QueuedWait {
    double mark;
    std::uint64_t order;  // when it began, among all waits
    std::shared_ptr<RoutineState> state;
  };
  using Queue = std::vector<QueuedWait>;  // a binary heap, earliest mark (then order) first

  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state);
  void Push(Queue& queue, double mark, std::uint64_t order, std::shared_ptr<RoutineState> state);
  // Moves the live waits of `queue` that are over at `now` to _due; a wait that began in this frame
  // stays for the next one.
  void TakeDue(Queue& queue, double now, long long frame);
  void DropStale();
  void ResumeDue(const std::shared_ptr<RoutineState>& state);

  std::vector<std::shared_ptr<RoutineState>> _nextFrameWaits;  // in the order they began
  Queue _frameCountWaits;
  Queue _gameClockWaits;
  Queue _realClockWaits;
  std::vector<std::shared_ptr<RoutineState>> _conditionWaits;  // in the order they began
  std::vector<std::shared_ptr<RoutineState>> _endOfFrameWaits;
  std::vector<std::shared_ptr<RoutineState>> _fixedWaits;
  std::uint64_t _nextOrder = 0;
  // Stopped routines still sitting in the ordered queues; they are swept out when they pile up.
  std::size_t _staleQueued = 0;
  // The routines of the ordered queues still waiting (neither stopped nor finished), counted as they
  // go in and out: a frame's figures ask for it, and many sleeping routines must cost nothing.
  std::size_t _liveQueued = 0;

  // Reused by every frame's pass, so that a frame allocates nothing.
  std::vector<QueuedWait> _due;
  std::vector<QueuedWait> _held;
  std::vector<std::shared_ptr<RoutineState>> _passNextFrame;
  std::vector<std::shared_ptr<RoutineState>> _passConditions;
  std::vector<std::shared_ptr<RoutineState>> _passKept;
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;
class RoutineScheduler;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Frames, Seconds, RealSeconds, EndOfFrame, FixedStep, Until };

// The scheduler's record of one started routine and of its current wait.
struct RoutineState {
  std::weak_ptr<RoutineState> self;
  Ref<Behaviour> host;
  Behaviour* hostKey = nullptr;  // only compared, never dereferenced once the host may be gone
  const std::type_info* hostType = nullptr;  // for the log, should the routine fail after its host went
  RoutineScheduler* scheduler = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost suspended frame, resumed next
  bool finished = false;
  bool stopped = false;
  bool running = false;
  bool queued = false;  // sits in one of the scheduler's ordered queues (frame count or clock)

  WaitKind wait = WaitKind::None;
  long long waitFrame = 0;  // frame in which the wait began
  long long waitStep = 0;   // fixed step in which the wait began
  int frames = 0;
  double until = 0.0;       // clock value to reach, for timed waits
  std::uint64_t waitOrder = 0;  // when the wait began, among all waits of its scheduler
  std::function<bool()> predicate;
};

}  // namespace engine

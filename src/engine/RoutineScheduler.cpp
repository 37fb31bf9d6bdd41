/*
 * Keeps waiting routines in three lists, one for each place in the frame where they can go on.
 * Start runs a routine up to its first wait; Wait files it in a list, and the pass for that list
 * hands it to Resume, after which it either has filed a new wait or is finished off. Each pass
 * moves its list out before walking it, so waits filed meanwhile are left for a later pass.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace engine {
namespace {
// A timed wait is over once the clock has reached its mark; the margin absorbs the rounding of
// summed frame times, so that sixty frames of 1/60 s make one second.
constexpr double kClockMargin = 1e-9;

// Named only when something goes wrong, so that starting a routine costs no string work.
std::string HostName(const RoutineState& state) {
  std::string type = state.hostType ? DemangledTypeName(*state.hostType) : "routine host";
  if (Behaviour* host = state.host.Get()) return host->GetSceneObject().Name() + " (" + type + ")";
  return "destroyed " + type;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
  if (!routine.Valid()) return {};
  auto state = std::make_shared<RoutineState>();
  // Wait receives a plain reference and gets the shared pointer back through this. It is weak, so
  // the record does not keep itself alive.
  state->self = state;
  state->host = Ref<Behaviour>(&host);
  state->hostKey = &host;
  state->hostType = &typeid(host);
  state->scheduler = this;
  state->root = routine.Release();
  // From here the frame holds its own record alive, a cycle that is broken when Finish destroys
  // the frame.
  state->root.promise().state = state;
  state->leaf = state->root;
  // Must come before Resume: a routine that ends in its first run is taken off this list by
  // Finish, and adding it afterwards would leave a dead entry.
  host._routines.push_back(state);
  RoutineHandle handle(state);
  Resume(state);
  return handle;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->stopped) return;
  state->stopped = true;
  // A routine may stop itself, and a frame must not be destroyed while it executes. In that case
  // Resume calls Finish once control is back.
  if (!state->running) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->root) {
    auto root = std::exchange(state->root, {});
    // The exception lives in the promise, so it has to be copied out before the frame goes.
    std::exception_ptr error = root.promise().exception;
    root.destroy();
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(HostName(*state) + " routine failed: " + e.what());
      } catch (...) {
        Log::Error(HostName(*state) + " routine failed");
      }
    }
  }
  state->leaf = {};
  state->predicate = nullptr;
  if (Behaviour* host = state->host.Get()) {
    std::erase_if(host->_routines, [&](const auto& s) { return s.get() == state.get(); });
  }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->stopped || state->finished || !state->leaf) return;
  if (!state->host) {
    Stop(state);
    return;
  }
  state->wait = WaitKind::None;
  state->running = true;
  auto leaf = state->leaf;
  leaf.resume();
  state->running = false;
  if (state->finished || state->stopped) {
    // Marks a finished routine as stopped too, so that a later Stop returns early and does not
    // finish it again.
    state->stopped = true;
    Finish(state);
  }
}

void RoutineScheduler::Wait(RoutineState& state, WaitKind kind) {
  auto shared = state.self.lock();
  if (!shared) return;
  World* world = World::Current();
  state.wait = kind;
  // Ready and the fixed-step pass compare against these marks to tell an old wait from one begun
  // just now.
  state.waitFrame = world ? world->GetTime().frameCount : 0;
  state.waitStep = world ? world->GetTime().fixedStepCount : 0;
  switch (kind) {
    case WaitKind::EndOfFrame:
      _endOfFrameWaits.push_back(shared);
      break;
    case WaitKind::FixedStep:
      _fixedWaits.push_back(shared);
      break;
    default:
      _frameWaits.push_back(shared);
      break;
  }
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
  World* world = World::Current();
  if (!world) return false;
  const TimeState& time = world->GetTime();
  // No wait ends in the frame it began in, not even one of zero seconds or one whose condition
  // already holds.
  if (time.frameCount <= state.waitFrame) return false;
  switch (state.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Frames:
      // A wait of 3 begun in frame 10 is over in frame 13; zero or a negative count is treated as
      // 1.
      return time.frameCount >= state.waitFrame + std::max(1, state.frames);
    case WaitKind::Seconds:
      return time.gameTime + kClockMargin >= state.until;
    case WaitKind::RealSeconds:
      return time.realTime + kClockMargin >= state.until;
    case WaitKind::Until:
      return !state.predicate || state.predicate();
    default:
      return false;
  }
}

void RoutineScheduler::ResumeFrameWaits() {
  auto current = std::move(_frameWaits);
  _frameWaits.clear();
  std::vector<std::shared_ptr<RoutineState>> kept;
  kept.reserve(current.size());
  for (auto& state : current) {
    // Stop leaves entries in the lists, so stopped routines are dropped here when the pass reaches
    // them.
    if (state->stopped || state->finished) continue;
    // A host that goes stops its routines itself; whether it is still there is checked only when
    // a routine is due (Resume), which keeps the pass over many waiting routines cheap.
    bool ready = false;
    try {
      ready = Ready(*state);
    } catch (const std::exception& e) {
      Log::Error(HostName(*state) + " routine condition failed: " + e.what());
      // A condition that throws ends its own routine only; the pass goes on with the others.
      Stop(state);
      continue;
    }
    if (ready) {
      Resume(state);
    } else {
      kept.push_back(std::move(state));
    }
  }
  // Those resumed and waiting again began waiting after the kept ones.
  kept.insert(kept.end(), std::make_move_iterator(_frameWaits.begin()), std::make_move_iterator(_frameWaits.end()));
  _frameWaits = std::move(kept);
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
  auto snapshot = std::move(_endOfFrameWaits);
  _endOfFrameWaits.clear();
  for (auto& state : snapshot) {
    if (state->stopped || state->finished) continue;
    Resume(state);
  }
}

void RoutineScheduler::ResumeFixedStepWaits(long long step) {
  auto current = std::move(_fixedWaits);
  _fixedWaits.clear();
  std::vector<std::shared_ptr<RoutineState>> kept;
  for (auto& state : current) {
    if (state->stopped || state->finished) continue;
    // A wait begun in step 5 is kept while step is 5 and resumed when it is 6.
    if (state->waitStep >= step) {
      kept.push_back(std::move(state));
      continue;
    }
    Resume(state);
  }
  kept.insert(kept.end(), std::make_move_iterator(_fixedWaits.begin()), std::make_move_iterator(_fixedWaits.end()));
  _fixedWaits = std::move(kept);
}

int RoutineScheduler::WaitingCount() const {
  auto live = [](const auto& list) {
    return std::count_if(list.begin(), list.end(), [](const auto& s) { return !s->stopped && !s->finished; });
  };
  return static_cast<int>(live(_frameWaits) + live(_endOfFrameWaits) + live(_fixedWaits));
}

void RoutineScheduler::StopEverything() {
  for (auto* list : {&_frameWaits, &_endOfFrameWaits, &_fixedWaits}) {
    // Destroying a frame runs the destructors of its locals, which could reach this scheduler, so
    // the walk uses a list of its own.
    auto states = std::move(*list);
    list->clear();
    for (auto& state : states) Stop(state);
  }
}

}  // namespace engine

#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// The order of the wait queues' heaps: the later mark, then the later begun, goes below.
constexpr auto RoutineSchedulerLater = [](const auto& a, const auto& b) {
  return a.mark > b.mark || (a.mark == b.mark && a.order > b.order);
};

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
  if (state->queued && !state->finished && _liveQueued > 0) --_liveQueued;
  state->stopped = true;
  // Left in its ordered queue until it comes up there or the stale ones are swept out.
  if (state->wait == WaitKind::Frames || state->wait == WaitKind::Seconds || state->wait == WaitKind::RealSeconds) {
    ++_staleQueued;
  }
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

void RoutineScheduler::Push(Queue& queue, double mark, std::uint64_t order, std::shared_ptr<RoutineState> state) {
  // A mark that is not a number is never reached; kept as one it would break the queue's order.
  if (std::isnan(mark)) mark = std::numeric_limits<double>::infinity();
  state->queued = true;
  if (!state->stopped && !state->finished) ++_liveQueued;
  queue.push_back({mark, order, std::move(state)});
  std::push_heap(queue.begin(), queue.end(), RoutineSchedulerLater);
}

void RoutineScheduler::Wait(RoutineState& state, WaitKind kind) {
  auto shared = state.self.lock();
  if (!shared) return;
  World* world = World::Current();
  state.wait = kind;
  state.waitFrame = world ? world->GetTime().frameCount : 0;
  state.waitStep = world ? world->GetTime().fixedStepCount : 0;
  state.waitOrder = ++_nextOrder;
  switch (kind) {
    case WaitKind::EndOfFrame:
      _endOfFrameWaits.push_back(std::move(shared));
      break;
    case WaitKind::FixedStep:
      _fixedWaits.push_back(std::move(shared));
      break;
    case WaitKind::NextFrame:
      _nextFrameWaits.push_back(std::move(shared));
      break;
    case WaitKind::Frames:
      if (state.frames <= 1) {
        _nextFrameWaits.push_back(std::move(shared));
      } else {
        Push(_frameCountWaits, static_cast<double>(state.waitFrame + state.frames), state.waitOrder, std::move(shared));
      }
      break;
    case WaitKind::Seconds:
      Push(_gameClockWaits, state.until, state.waitOrder, std::move(shared));
      break;
    case WaitKind::RealSeconds:
      Push(_realClockWaits, state.until, state.waitOrder, std::move(shared));
      break;
    default:
      _conditionWaits.push_back(std::move(shared));
      break;
  }
}

void RoutineScheduler::TakeDue(Queue& queue, double now, long long frame) {
  while (!queue.empty() && now >= queue.front().mark) {
    std::pop_heap(queue.begin(), queue.end(), RoutineSchedulerLater);
    QueuedWait wait = std::move(queue.back());
    queue.pop_back();
    wait.state->queued = false;
    if (wait.state->stopped || wait.state->finished) {
      if (_staleQueued > 0) --_staleQueued;
      continue;
    }
    // A wait begun in this very frame (a zero or negative time) is over in the next one at the earliest.
    if (_liveQueued > 0) --_liveQueued;
    if (wait.state->waitFrame >= frame) {
      _held.push_back(std::move(wait));
      continue;
    }
    _due.push_back(std::move(wait));
  }
  for (QueuedWait& wait : _held) Push(queue, wait.mark, wait.order, std::move(wait.state));
  _held.clear();
}

void RoutineScheduler::DropStale() {
  for (Queue* queue : {&_frameCountWaits, &_gameClockWaits, &_realClockWaits}) {
    std::erase_if(*queue, [](const QueuedWait& wait) {
      const bool stale = wait.state->stopped || wait.state->finished;
      if (stale) wait.state->queued = false;
      return stale;
    });
    std::make_heap(queue->begin(), queue->end(), RoutineSchedulerLater);
  }
  _staleQueued = 0;
}

void RoutineScheduler::ResumeDue(const std::shared_ptr<RoutineState>& state) {
  if (state->stopped || state->finished) return;
  Resume(state);
}

void RoutineScheduler::ResumeFrameWaits() {
  World* world = World::Current();
  if (!world) return;
  const TimeState& time = world->GetTime();
  const long long frame = time.frameCount;
  const std::size_t queued = _frameCountWaits.size() + _gameClockWaits.size() + _realClockWaits.size();
  if (_staleQueued > 256 && 2 * _staleQueued > queued) DropStale();

  // The waits of the ordered queues that are over, in the order they began.
  _due.clear();
  TakeDue(_frameCountWaits, static_cast<double>(frame), frame);
  TakeDue(_gameClockWaits, time.gameTime + kClockMargin, frame);
  TakeDue(_realClockWaits, time.realTime + kClockMargin, frame);
  std::sort(_due.begin(), _due.end(), [](const QueuedWait& a, const QueuedWait& b) { return a.order < b.order; });

  // Waits begun during this pass go to the emptied lists and wait for the next frame.
  _passNextFrame.swap(_nextFrameWaits);
  _passConditions.swap(_conditionWaits);
  std::vector<std::shared_ptr<RoutineState>> keptNextFrame;  // stays empty unless a wait began this frame
  std::size_t next = 0;
  std::size_t due = 0;
  // Resumes, in order, the next-frame and queued waits that began before `limit`.
  auto resumeBefore = [&](std::uint64_t limit) {
    for (;;) {
      while (next < _passNextFrame.size() && !_passNextFrame[next]->stopped && !_passNextFrame[next]->finished &&
             _passNextFrame[next]->waitFrame >= frame) {
        keptNextFrame.push_back(std::move(_passNextFrame[next++]));
      }
      const bool fromList = next < _passNextFrame.size() && _passNextFrame[next]->waitOrder < limit;
      const bool fromQueue = due < _due.size() && _due[due].order < limit;
      if (!fromList && !fromQueue) return;
      if (fromList && (!fromQueue || _passNextFrame[next]->waitOrder < _due[due].order)) {
        ResumeDue(_passNextFrame[next++]);
      } else {
        ResumeDue(_due[due++].state);
      }
    }
  };
  _passKept.clear();
  for (auto& state : _passConditions) {
    resumeBefore(state->waitOrder);
    if (state->stopped || state->finished) continue;
    // A host that goes stops its routines itself; whether it is still there is checked only when
    // a routine is due (Resume), which keeps the pass over many waiting routines cheap.
    bool ready = false;
    try {
      ready = frame > state->waitFrame && state->wait == WaitKind::Until && (!state->predicate || state->predicate());
    } catch (const std::exception& e) {
      Log::Error(HostName(*state) + " routine condition failed: " + e.what());
      Stop(state);
      continue;
    }
    if (ready) {
      Resume(state);
    } else {
      _passKept.push_back(std::move(state));
    }
  }
  resumeBefore(std::numeric_limits<std::uint64_t>::max());

  // Those resumed and waiting again began waiting after the kept ones.
  if (!keptNextFrame.empty()) {
    keptNextFrame.insert(keptNextFrame.end(), std::make_move_iterator(_nextFrameWaits.begin()),
                         std::make_move_iterator(_nextFrameWaits.end()));
    _nextFrameWaits = std::move(keptNextFrame);
  }
  _passKept.insert(_passKept.end(), std::make_move_iterator(_conditionWaits.begin()),
                   std::make_move_iterator(_conditionWaits.end()));
  _conditionWaits.swap(_passKept);
  _passKept.clear();
  _passConditions.clear();
  _passNextFrame.clear();
  _due.clear();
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
  return static_cast<int>(live(_nextFrameWaits) + live(_conditionWaits) + live(_endOfFrameWaits) +
                          live(_fixedWaits)) +
         static_cast<int>(_liveQueued);
}

void RoutineScheduler::StopEverything() {
  for (auto* list : {&_nextFrameWaits, &_conditionWaits, &_endOfFrameWaits, &_fixedWaits}) {
    auto states = std::move(*list);
    list->clear();
    for (auto& state : states) Stop(state);
  }
  for (Queue* queue : {&_frameCountWaits, &_gameClockWaits, &_realClockWaits}) {
    auto waits = std::move(*queue);
    queue->clear();
    for (auto& wait : waits) {
      wait.state->queued = false;
      Stop(wait.state);
    }
  }
  _staleQueued = 0;
  _liveQueued = 0;
}

}  // namespace engine

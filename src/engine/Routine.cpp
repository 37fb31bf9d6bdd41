/*
 * Passes control between nested coroutine frames by returning the handle to run next: awaiting a
 * routine enters the child, and the child's end goes back to its parent. Each frame has one owner,
 * first the Routine, then whoever it was released to.
 */
#include "engine/Routine.h"

#include "engine/RoutineState.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  if (promise.parent) {
    // Back to the awaiting routine; it rethrows what escaped this one.
    promise.parent.promise().childException = promise.exception;
    return promise.parent;
  }
  // Only an outermost routine gets here. Its frame stays suspended, to be destroyed by
  // RoutineScheduler::Finish.
  if (promise.state) promise.state->finished = true;
  return std::noop_coroutine();
}

Routine::NestedAwaiter::~NestedAwaiter() {
  if (_child) _child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
  _awaiting = awaiting;
  auto& child = _child.promise();
  child.parent = awaiting;
  // Sharing the state makes the child's waits count as those of the started routine.
  child.state = awaiting.promise().state;
  return _child;
}

void Routine::NestedAwaiter::await_resume() {
  if (!_awaiting) return;
  auto& promise = _awaiting.promise();
  if (promise.childException) {
    // Emptying the slot keeps a later await from rethrowing the same error.
    auto error = std::exchange(promise.childException, nullptr);
    std::rethrow_exception(error);
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool RoutineHandle::IsRunning() const {
  auto state = _state.lock();
  return state && !state->finished && !state->stopped;
}

}  // namespace engine

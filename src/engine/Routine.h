#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// A waiting routine: a C++20 coroutine started on a host behaviour. It runs at once up to its first
// wait and is resumed by the frame loop; see Waits.h for what it can wait for. Awaiting another
// Routine runs that one now and resumes this one when it finishes; its exception, if any, passes up.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::shared_ptr<RoutineState> state;  // the started routine this frame belongs to
    Handle parent;                        // the routine awaiting this one, if nested
    std::exception_ptr exception;         // what escaped the body
    std::exception_ptr childException;    // what escaped a nested routine, rethrown here

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  class NestedAwaiter {
   public:
    explicit NestedAwaiter(Handle child) : _child(child) {}
    NestedAwaiter(NestedAwaiter&& other) noexcept : _child(std::exchange(other._child, {})) {}
    NestedAwaiter(const NestedAwaiter&) = delete;
    ~NestedAwaiter();
    bool await_ready() const noexcept { return !_child; }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume();

   private:
    Handle _child;
    Handle _awaiting;
  };

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(_handle); }
  // Hands the coroutine frame to the caller (the scheduler), which destroys it.
  Handle Release() { return std::exchange(_handle, {}); }

  NestedAwaiter operator co_await() && { return NestedAwaiter(Release()); }

 private:
  Handle _handle;
};

// A handle to a started routine, as returned by StartRoutine. It does not keep the routine alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
  // True while the routine has neither finished nor been stopped.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  const std::weak_ptr<RoutineState>& State() const { return _state; }

 private:
  std::weak_ptr<RoutineState> _state;
};

}  // namespace engine

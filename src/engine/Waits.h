#pragma once

#include <functional>
#include <utility>

#include "engine/Routine.h"

namespace engine {

// What a routine can wait for: co_await NextFrame(); co_await Seconds(0.1f); ...
// Each resumes in a fixed place of the frame (see World::Step).

// Resumes in the next frame, after OnFrame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Resumes n frames later (n < 1 counts as 1).
struct Frames {
  int count = 1;
  explicit Frames(int n) : count(n) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Resumes in the first frame whose scaled game clock has reached start + seconds; frozen at time scale 0.
struct Seconds {
  double seconds = 0.0;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// As Seconds, on the unscaled real clock.
struct RealSeconds {
  double seconds = 0.0;
  explicit RealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Resumes at the end of the frame; a wait begun during the end-of-frame pass resumes at the next one.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Resumes after the next fixed step.
struct FixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the predicate already holds; otherwise it is tested once a frame, after OnFrame.
struct Until {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

}  // namespace engine

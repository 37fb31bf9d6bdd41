/*
 * Carries a tween through its life: Play registers it with the world's TweenManager, Advance moves
 * its clock, and Finish or a kill ends it for good. Start values are captured once, before the
 * first Apply, and the killed flag guards each later step because callbacks may call back into the
 * same tween.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Clocks are sums of frame times; a tween that is due within this margin is at its end.
constexpr double kTweenTimeMargin = 1e-6;
}  // namespace

Tween::~Tween() = default;

Tween& Tween::SetUpdate(bool unscaledTime) {
  _unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  _hasTarget = true;
  _target = const_cast<Object*>(&target);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (callback) _onComplete.push_back(std::move(callback));
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (callback) _onKill.push_back(std::move(callback));
  return *this;
}

bool Tween::TargetGone() const {
  if (!_hasTarget) return false;
  const Object* target = _target.Get();
  // A target whose destruction has been requested already counts as gone, though it still exists.
  return target == nullptr || target->DestroyRequested();
}

void Tween::RequireRoot(const char* what) const {
  if (_inSequence) throw std::logic_error(std::string("a tween inside a sequence cannot ") + what + " on its own");
}

void Tween::Play() {
  RequireRoot("play");
  if (_killed) return;
  if (_playing) {
    // Already registered, so resuming only lifts the pause; adding it again or resetting the play
    // frame is avoided.
    _paused = false;
    return;
  }
  World& world = World::Require();
  _playing = true;
  _paused = false;
  _playFrame = world.GetTime().frameCount;
  world.Subsystem<TweenManager>().Add(shared_from_this());
}

void Tween::Pause() {
  RequireRoot("pause");
  _paused = true;
}

void Tween::Kill(bool complete) {
  RequireRoot("be killed");
  if (_killed) return;
  if (complete) {
    Complete();
    return;
  }
  MarkKilled();
}

void Tween::Complete() {
  RequireRoot("complete");
  if (_killed) return;
  auto keep = shared_from_this();  // a callback may drop the last other owner
  if (TargetGone()) {
    MarkKilled();
    return;
  }
  // Complete also works on a tween that was never played, so its start values may still have to be
  // captured here.
  EnsureStarted();
  _elapsed = Duration();
  Apply(_elapsed);
  // Apply can run callbacks that kill this tween; it must not then report completion.
  if (!_killed) Finish();
}

void Tween::EnsureStarted() {
  if (_started) return;
  _started = true;
  if (!TargetGone()) Start();
}

void Tween::RunCompleteCallbacks() {
  _complete = true;
  // Iterates a copy, since a callback may add another through OnComplete and reallocate the
  // vector.
  auto callbacks = _onComplete;
  for (auto& callback : callbacks) callback();
}

bool Tween::MarkKilled() {
  if (_killed) return false;
  // Set before any callback runs, so a nested Kill or Complete returns at once and kill callbacks
  // run a single time. Children are killed before this tween's own callbacks.
  _killed = true;
  _playing = false;
  KillChildren();
  auto callbacks = std::move(_onKill);
  _onKill.clear();
  for (auto& callback : callbacks) callback();
  return true;
}

void Tween::Finish() {
  RunCompleteCallbacks();
  MarkKilled();
}

void Tween::Advance(double seconds, long long frame) {
  if (_killed || _paused) return;
  if (TargetGone()) {
    MarkKilled();
    return;
  }
  auto keep = shared_from_this();
  if (frame == _playFrame) seconds = 0.0;  // played this frame: its time starts now
  // Even with zero seconds the tween starts and is applied, so its opening state shows in the
  // frame it was played, and one of zero duration finishes there.
  EnsureStarted();
  const double duration = Duration();
  _elapsed += seconds;
  // With a duration of 1, a clock at 0.9999995 becomes exactly 1 instead of needing another frame.
  if (_elapsed + kTweenTimeMargin >= duration) _elapsed = duration;
  Apply(_elapsed);
  if (!_killed && _elapsed >= Duration()) Finish();
}

}  // namespace engine

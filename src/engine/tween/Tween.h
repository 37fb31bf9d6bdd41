#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class Sequence;
class TweenManager;

// A change over time: a value tween (Tweener) or a sequence of tweens and callbacks (Sequence).
// Made by engine::Tweens (or Sequence::Create), held by shared pointer, and started with Play():
// nothing moves before. A played tween advances in the Animation phase of the frame, on scaled game
// time (frozen at time scale 0) or, after SetUpdate(true), on unscaled real time. Its time counts
// from the frame it was played in, as a Seconds wait does: played during frame N, it has run 1 s at
// the frame whose clock is 1 s past frame N's.
//
// When it reaches its end it completes: completion callbacks, then kill callbacks. Kill() stops it
// where it is (kill callbacks only); Kill(true) and Complete() jump to the end first. A tween whose
// target object is destroyed (or about to be) stops quietly: no error, kill callbacks run. A killed
// tween stays a valid object; it never plays again.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Seconds from start to end.
  virtual float Duration() const = 0;
  float Elapsed() const { return static_cast<float>(_elapsed); }
  // Not killed (a completed tween is killed).
  bool IsActive() const { return !_killed; }
  bool IsPlaying() const { return _playing && !_paused && !_killed; }
  bool IsComplete() const { return _complete; }
  bool InSequence() const { return _inSequence; }

  // true: advance on unscaled real time (goes on at time scale 0).
  Tween& SetUpdate(bool unscaledTime);
  bool UnscaledTime() const { return _unscaled; }
  // The object the tween acts on; once it is destroyed the tween does nothing more.
  Tween& SetTarget(const Object& target);
  const Object* Target() const { return _target.Get(); }
  // Callbacks are added (several may be given) and run in the order given.
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Starts (or resumes) it in the running world. A tween inside a sequence plays with it.
  void Play();
  void Pause();
  void Kill(bool complete = false);
  void Complete();

 protected:
  Tween() = default;
  // Called once, when the playhead first reaches the tween: capture start values.
  virtual void Start() = 0;
  // Puts the tween at `time` (0..Duration) of its own timeline.
  virtual void Apply(double time) = 0;
  // Killing a sequence kills what it holds.
  virtual void KillChildren() {}
  bool TargetGone() const;
  void RequireRoot(const char* what) const;
  void RunCompleteCallbacks();
  // Marks it killed and runs the kill callbacks; false when it was killed already.
  bool MarkKilled();
  bool Killed() const { return _killed; }
  bool Started() const { return _started; }
  void EnsureStarted();

 private:
  friend class Sequence;
  friend class TweenManager;
  void Advance(double seconds, long long frame);
  void Finish();

  double _elapsed = 0.0;
  bool _unscaled = false;
  bool _hasTarget = false;
  Ref<Object> _target;
  std::vector<std::function<void()>> _onComplete;
  std::vector<std::function<void()>> _onKill;
  bool _started = false;
  bool _playing = false;
  bool _paused = false;
  bool _killed = false;
  bool _complete = false;
  bool _inSequence = false;
  long long _playFrame = -1;
};

}  // namespace engine

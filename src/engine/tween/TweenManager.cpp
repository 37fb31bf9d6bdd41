/*
 * Keeps the played tweens of a world and advances them once per frame from a callback in the
 * Animation phase. Each pass walks a copy of the list, since tween callbacks may play or kill
 * other tweens, and afterwards erases those no longer active. Calls into a tween go through
 * Guarded(), so one that throws does not stop the rest.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {
template <class F>
void Guarded(Tween& tween, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error(std::string("a tween failed: ") + error.what());
    // The failed tween is killed without completing, so it is not advanced again next frame.
    // Kill() would throw for a tween inside a sequence, hence the test.
    if (tween.IsActive() && !tween.InSequence()) tween.Kill();
  }
}
}  // namespace

TweenManager::TweenManager(World& world) : _world(world) {
  _phaseCallback = world.AddPhaseCallback(FramePhase::Animation, [this] { Update(); });
}

// The phase callback captures this manager, so it must be removed before the manager is gone.
TweenManager::~TweenManager() { _world.RemovePhaseCallback(_phaseCallback); }

TweenManager& TweenManager::Current() { return World::Require().Subsystem<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  // A tween listed twice would advance twice per frame, so a repeated add is ignored.
  if (!tween || std::find(_tweens.begin(), _tweens.end(), tween) != _tweens.end()) return;
  _tweens.push_back(std::move(tween));
}

std::vector<std::shared_ptr<Tween>> TweenManager::Active() const {
  std::vector<std::shared_ptr<Tween>> active;
  for (const auto& tween : _tweens) {
    if (tween->IsActive()) active.push_back(tween);
  }
  return active;
}

int TweenManager::ActiveCount() const { return static_cast<int>(Active().size()); }

void TweenManager::Update() {
  const TimeState& time = _world.GetTime();
  // Tweens played by callbacks during this pass go into the member list only and first advance in
  // the next update. The copy also keeps each tween alive while it runs.
  for (const auto& tween : std::vector<std::shared_ptr<Tween>>(_tweens)) {
    const double seconds = tween->UnscaledTime() ? time.unscaledDeltaTime : time.deltaTime;
    Guarded(*tween, [&] { tween->Advance(seconds, time.frameCount); });
  }
  std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

void TweenManager::CompleteAll() {
  // Active() is a snapshot taken before the first callback runs, which is why tweens played by
  // these callbacks are left alone.
  for (const auto& tween : Active()) Guarded(*tween, [&] { tween->Complete(); });
  std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

void TweenManager::KillAll(bool complete) {
  for (const auto& tween : Active()) Guarded(*tween, [&] { tween->Kill(complete); });
  std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
  int killed = 0;
  for (const auto& tween : Active()) {
    // Compares only the listed tween's own target. Tweens inside a sequence are not listed, so a
    // sequence is matched by a target set on the sequence itself.
    if (tween->Target() != &target) continue;
    ++killed;
    Guarded(*tween, [&] { tween->Kill(complete); });
  }
  std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
  return killed;
}

}  // namespace engine

/*
 * Advances a world's animators once a frame, from a callback that the constructor registers for
 * the Animation phase and the destructor removes. Animators enter through Add, which ignores one
 * already listed.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/animation/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : _world(world) {
  _phaseCallback = world.AddPhaseCallback(FramePhase::Animation, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() { _world.RemovePhaseCallback(_phaseCallback); }

void AnimatorSystem::Add(Animator& animator) {
  if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimatorSystem::Update() {
  const float scaled = _world.GetTime().deltaTime;
  const float unscaled = _world.GetTime().unscaledDeltaTime;
  // Disabled animators leave the list; enabling adds them again at the end.
  std::erase_if(_animators, [](const Ref<Animator>& a) { return !a || !a->IsActiveAndEnabled(); });
  // Unscaled animators still advance while scaled time stands still, so both times must be zero to
  // skip the frame.
  if (scaled <= 0.0f && unscaled <= 0.0f) return;
  // The loop walks a copy, so an Add made during Advance cannot invalidate it. Each reference is
  // checked again because an earlier animator may have disabled or destroyed a later one.
  for (const Ref<Animator>& ref : std::vector<Ref<Animator>>(_animators)) {
    Animator* animator = ref.Get();
    if (!animator || !animator->IsActiveAndEnabled()) continue;
    const float seconds = animator->UnscaledTime() ? unscaled : scaled;
    if (seconds <= 0.0f) continue;
    _world.Guard(*animator, "animation", [&] { animator->Advance(seconds); });
  }
}

}  // namespace engine

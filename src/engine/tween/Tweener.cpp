/*
 * Drives one value: Start() obtains a writer from `begin`, and Apply() feeds it eased progress.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Tweener> Tweener::Create(float duration, std::function<Writer()> begin) {
  return std::make_shared<Tweener>(duration, std::move(begin));
}

Tweener::Tweener(float duration, std::function<Writer()> begin)
    : _duration(std::max(0.0f, duration)), _begin(std::move(begin)) {}

Tweener& Tweener::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}

void Tweener::Start() {
  if (_begin) _write = _begin();
}

void Tweener::Apply(double time) {
  // There is no writer if the target was already gone at the start.
  if (!_write || TargetGone()) return;
  // A zero duration jumps straight to 1, avoiding a division by zero.
  const float linear = _duration > 0.0f ? static_cast<float>(time / _duration) : 1.0f;
  _write(Easing::Evaluate(_ease, linear));
}

}  // namespace engine

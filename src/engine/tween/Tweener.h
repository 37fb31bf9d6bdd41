#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value. When it starts, `begin` reads the start value and returns the writer that
// sets the value for an eased progress (0 at the start, 1 at the end; back and elastic eases go
// beyond). Made through engine::Tweens. The default ease is OutQuad.
class Tweener : public Tween {
 public:
  using Writer = std::function<void(float progress)>;
  static std::shared_ptr<Tweener> Create(float duration, std::function<Writer()> begin);

  Tweener(float duration, std::function<Writer()> begin);
  float Duration() const override { return _duration; }
  Tweener& SetEase(Ease ease);
  Ease GetEase() const { return _ease; }

 protected:
  void Start() override;
  void Apply(double time) override;

 private:
  float _duration;
  Ease _ease = Ease::OutQuad;
  std::function<Writer()> _begin;
  Writer _write;
};

}  // namespace engine

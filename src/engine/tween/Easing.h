#pragma once

namespace engine {

// How a tween's progress is shaped over its duration. Authored by name ("OutQuad").
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
};

class Easing {
 public:
  // The eased progress for a linear progress t in 0..1: 0 at 0, 1 at 1. Back and elastic curves
  // leave 0..1 in between (overshoot 1.70158; elastic period 0.3 of the duration).
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine

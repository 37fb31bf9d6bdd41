#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"

namespace engine::ui {
class RectTransform;
}

namespace Presentation {

// A UI element that pulses: its scale grows by `amplitude` × `speed` ÷ 100 a frame up to
// 1 + `amplitude`, then shrinks the same way down to 1 − `amplitude`, and again, for as long as the
// object is active. It steps once a frame, so it goes on at time scale 0 (a paused level's buttons).
//
//   {"type": "PulseAnimator", "amplitude": 0.06, "speed": 20}
class PulseAnimator : public engine::Behaviour {
 public:
  // Authored fields: amplitude, speed.
  static void Describe(engine::TypeDescription<PulseAnimator>& d);

  void OnFirstFrame() override;

  float amplitude = 0.05f;
  float speed = 20.0f;
  engine::Vector3 delta{};

 private:
  engine::Routine ScaleUp();
  engine::Routine ScaleDown();

  engine::Ref<engine::ui::RectTransform> rectTransform;
};

}  // namespace Presentation

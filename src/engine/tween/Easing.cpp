/*
 * Maps linear progress to eased progress with closed formulas, one per Ease value. Evaluate()
 * clamps its input and settles both ends before choosing a curve, so the formulas only have to be
 * right strictly between 0 and 1. The elastic cases all derive from the one OutElastic() helper,
 * mirrored or halved. Nothing is stored between calls. The enum registration at the end lists each
 * curve under its name, so a new Ease value needs both a case and an entry there.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/Registration.h"

namespace engine {
namespace {
constexpr float kOvershoot = 1.70158f;
// The in-out back curve gets a larger factor, about 2.595, because each of its halves is scaled to
// half height.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;

float OutElastic(float t) {
  constexpr float c = (2.0f * kPi) / 0.3f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - 0.075f) * c) + 1.0f;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The ends are returned exactly rather than computed: OutElastic(1), for one, comes to about
  // 1.0005, which would leave a finished tween slightly off its end value.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The second half mirrors the first about the midpoint: 0.25 gives 0.125 and 0.75 gives 0.875,
    // and both halves meet at 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    // The subtracted square wins early on, so the curve first dips below 0: t = 0.5 gives about
    // -0.088.
    case Ease::InBack: return (kOvershoot + 1.0f) * t * t * t - kOvershoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      // InBack mirrored: u runs from -1 to 0, and t = 0.5 gives about 1.088, above the end value.
      return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
    }
    case Ease::InOutBack: {
      const float c = kInOutOvershoot;
      // Each half works on doubled time and is then halved, so at t = 0.25 the result is about
      // -0.1.
      return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) * 0.5f
                      : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) * 0.5f;
    }
    case Ease::InElastic: return 1.0f - OutElastic(1.0f - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic:
      // Both halves replay OutElastic on doubled time, the first one backwards; at t = 0.5 the
      // helper gets 0 and the result is 0.5.
      return t < 0.5f ? (1.0f - OutElastic(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutElastic(2.0f * t - 1.0f)) * 0.5f;
  }
  return t;
}

}  // namespace engine

ENGINE_REGISTER_ENUM(engine::Ease, "Ease",
                     {{"Linear", engine::Ease::Linear},
                      {"InSine", engine::Ease::InSine},
                      {"OutSine", engine::Ease::OutSine},
                      {"InOutSine", engine::Ease::InOutSine},
                      {"InQuad", engine::Ease::InQuad},
                      {"OutQuad", engine::Ease::OutQuad},
                      {"InOutQuad", engine::Ease::InOutQuad},
                      {"InCubic", engine::Ease::InCubic},
                      {"OutCubic", engine::Ease::OutCubic},
                      {"InOutCubic", engine::Ease::InOutCubic},
                      {"InBack", engine::Ease::InBack},
                      {"OutBack", engine::Ease::OutBack},
                      {"InOutBack", engine::Ease::InOutBack},
                      {"InElastic", engine::Ease::InElastic},
                      {"OutElastic", engine::Ease::OutElastic},
                      {"InOutElastic", engine::Ease::InOutElastic}})

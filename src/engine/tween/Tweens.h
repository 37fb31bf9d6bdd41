#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Makers of the common tweens, and the running world's complete-all and kill-all. Every tween is
// made stopped; call Play() on it (or on the sequence that holds it).
class Tweens {
 public:
  // Any value with a getter and a setter: float, Vector2, Vector3 or Color.
  template <class V>
  static std::shared_ptr<Tweener> To(std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    return Tweener::Create(duration, [get = std::move(get), set = std::move(set), to]() -> Tweener::Writer {
      const V from = get();
      return [set, from, to](float k) { set(Lerp(from, to, k)); };
    });
  }
  static std::shared_ptr<Tweener> Float(std::function<float()> get, std::function<void(float)> set, float to,
                                        float duration) {
    return To<float>(std::move(get), std::move(set), to, duration);
  }

  // Transforms: the scene object is the target.
  static std::shared_ptr<Tweener> MoveLocal(Transform& transform, Vector3 to, float duration);
  static std::shared_ptr<Tweener> Move(Transform& transform, Vector3 to, float duration);
  static std::shared_ptr<Tweener> Scale(Transform& transform, Vector3 to, float duration);
  static std::shared_ptr<Tweener> Scale(Transform& transform, float to, float duration);

  // A UI rectangle's anchored position: any type with `Vector2 AnchoredPosition() const` and
  // `void SetAnchoredPosition(Vector2)`; an engine object is the tween's target.
  template <class R>
  static std::shared_ptr<Tweener> MoveAnchored(R& rect, Vector2 to, float duration) {
    auto tween = To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                             [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, to, duration);
    if constexpr (std::is_base_of_v<Object, R>) tween->SetTarget(rect);
    return tween;
  }

  // Colour targets (sprite renderers, UI graphics): the whole colour, or the alpha only (red, green
  // and blue are read at each step, so a colour tween beside it keeps them).
  static std::shared_ptr<Tweener> ToColor(IColorTarget& target, Color to, float duration);
  static std::shared_ptr<Tweener> Fade(IColorTarget& target, float alpha, float duration);

  // The running world's tweens.
  static void CompleteAll();
  static void KillAll(bool complete = false);
  static int Kill(const Object& target, bool complete = false);

  static float Lerp(float a, float b, float k) { return a + (b - a) * k; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float k) { return a + (b - a) * k; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float k) { return a + (b - a) * k; }
  static Color Lerp(Color a, Color b, float k) {
    return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
  }
};

}  // namespace engine

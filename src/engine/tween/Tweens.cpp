/*
 * Builds the ready-made tweens as getter and setter pairs around To(), and forwards the world-wide
 * controls to the current TweenManager. The getter runs when a tween starts, not when it is made,
 * so the start value is whatever the object holds by then. The lambdas keep plain references, so
 * each maker also sets a target where it can, which stops the tween once that object is destroyed.
 */
#include "engine/tween/Tweens.h"

#include "engine/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
void TargetColorOwner(Tween& tween, IColorTarget& target) {
  // A colour target that is not an engine object leaves the tween without a target. Nothing then
  // stops it early, so the caller must keep the object alive until the tween has ended or been
  // killed.
  if (auto* object = dynamic_cast<Object*>(&target)) tween.SetTarget(*object);
}
}  // namespace

std::shared_ptr<Tweener> Tweens::MoveLocal(Transform& transform, Vector3 to, float duration) {
  auto tween = To<Vector3>([&transform] { return transform.LocalPosition(); },
                           [&transform](Vector3 v) { transform.SetLocalPosition(v); }, to, duration);
  // The target is the scene object rather than the transform, so killing by target needs the scene
  // object too.
  tween->SetTarget(transform.GetSceneObject());
  return tween;
}

std::shared_ptr<Tweener> Tweens::Move(Transform& transform, Vector3 to, float duration) {
  // Reads and writes the world position, where MoveLocal() uses the position relative to the
  // parent.
  auto tween = To<Vector3>([&transform] { return transform.Position(); },
                           [&transform](Vector3 v) { transform.SetPosition(v); }, to, duration);
  tween->SetTarget(transform.GetSceneObject());
  return tween;
}

std::shared_ptr<Tweener> Tweens::Scale(Transform& transform, Vector3 to, float duration) {
  auto tween = To<Vector3>([&transform] { return transform.LocalScale(); },
                           [&transform](Vector3 v) { transform.SetLocalScale(v); }, to, duration);
  tween->SetTarget(transform.GetSceneObject());
  return tween;
}

std::shared_ptr<Tweener> Tweens::Scale(Transform& transform, float to, float duration) {
  return Scale(transform, Vector3{to, to, to}, duration);
}

std::shared_ptr<Tweener> Tweens::ToColor(IColorTarget& target, Color to, float duration) {
  auto tween = To<Color>([&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, to,
                         duration);
  TargetColorOwner(*tween, target);
  return tween;
}

std::shared_ptr<Tweener> Tweens::Fade(IColorTarget& target, float alpha, float duration) {
  auto tween = To<float>([&target] { return target.GetColor().a; },
                         [&target](float a) {
                           // Reading the colour again at each step keeps red, green and blue
                           // changes made meanwhile. A ToColor() tween beside it writes alpha as
                           // well, so whichever of the two is applied later in the frame decides
                           // the alpha.
                           Color c = target.GetColor();
                           c.a = a;
                           target.SetColor(c);
                         },
                         alpha, duration);
  TargetColorOwner(*tween, target);
  return tween;
}

void Tweens::CompleteAll() { TweenManager::Current().CompleteAll(); }
void Tweens::KillAll(bool complete) { TweenManager::Current().KillAll(complete); }
// Returns the number of tweens matched, whether they were completed or just stopped.
int Tweens::Kill(const Object& target, bool complete) { return TweenManager::Current().KillTweensOf(target, complete); }

}  // namespace engine

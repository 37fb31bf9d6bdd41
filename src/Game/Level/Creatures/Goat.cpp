/*
 * Moves a goat between ledges, with its level object's state as both trigger and result. OnFrame
 * looks for "Jump" on a grounded goat, picks a ledge and starts JumpTo, which moves the goat frame
 * by frame and calls Land. isGrounded ties them together: while it is false, OnFrame starts no
 * second jump and JumpTo keeps looping. Land tells the ledge's GoatPoint about the goat, and that
 * may set "Jump" again at once.
 */
#include "Game/Level/Creatures/Goat.h"

#include <algorithm>

#include "Game/Level/Creatures/GoatPoint.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/animation/Animator.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Game::LevelObject::LevelObject;

namespace {

engine::Vector3 GoatPlace(engine::SceneObject& object) { return object.GetTransform().Position(); }

float GoatFlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

}  // namespace

void Goat::Describe(engine::TypeDescription<Goat>& d) {
  d.Optional("isCyclic", &Goat::isCyclic);
  d.Field("jumpPoints", &Goat::jumpPoints);
  d.Optional("jumpHeight", &Goat::jumpHeight);
  d.Optional("speed", &Goat::speed);
  d.Optional("animationCurve", &Goat::animationCurve);
  d.Optional("minDist", &Goat::minDist);
  d.Optional("lever", &Goat::lever);
  d.Optional("leverState", &Goat::leverState);
  d.Check([](const Goat& goat, const engine::ReadContext& where) {
    if (goat.jumpPoints.empty()) where.At("jumpPoints").Error("a goat needs at least one jump point (entry 0 is where it starts)");
    for (size_t i = 0; i < goat.jumpPoints.size(); ++i) {
      if (!goat.jumpPoints[i] || !goat.jumpPoints[i]->GetComponent<GoatPoint>()) {
        where.At("jumpPoints").At(i).Error("a jump point needs a GoatPoint");
      }
    }
    // JumpTo divides by speed, so 0 must be refused.
    if (goat.speed <= 0.0f) where.At("speed").Error("a goat's speed must be above 0");
  });
}

void Goat::OnEnabled() {
  _levelObject = engine::Ref<LevelObject>(GetSceneObject().GetComponent<LevelObject>());
  animator = engine::Ref<engine::Animator>(GetSceneObject().GetComponent<engine::Animator>());
  isGrounded = InState("Idle");
}

void Goat::OnFirstFrame() {
  currentPoint = engine::Ref<GoatPoint>(PointAt(0));
  if (jumpPoints.empty()) engine::Log::Warning(GetSceneObject().Name() + ": a goat without jump points stays where it is");
}

GoatPoint* Goat::PointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(jumpPoints.size()) || !jumpPoints[static_cast<size_t>(index)]) return nullptr;
  return jumpPoints[static_cast<size_t>(index)]->GetComponent<GoatPoint>();
}

bool Goat::InState(const char* state) const { return _levelObject && _levelObject->CurrentStateName() == state; }

void Goat::SetState(const std::string& state) {
  if (_levelObject) _levelObject->SetCurrentStateName(state);
}

float Goat::Curve(float t) const {
  if (animationCurve.empty()) return 4.0f * t * (1.0f - t);  // a plain arc, 1 at the middle
  if (t <= animationCurve.front().x) return animationCurve.front().y;
  // Keys must be in rising order of x. With keys (0, 0), (0.5, 1) and (1, 0), t = 0.75 falls in
  // the second stretch and gives 1 + (0 - 1) * 0.25 / 0.5 = 0.5.
  for (size_t i = 1; i < animationCurve.size(); ++i) {
    const engine::Vector2 a = animationCurve[i - 1];
    const engine::Vector2 b = animationCurve[i];
    if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
  }
  return animationCurve.back().y;
}

void Goat::OnFrame() {
  if (!InState("Jump") || !isGrounded || jumpPoints.empty()) return;
  // The search starts from entry 0 each time, so a ledge freed behind the goat is chosen before a
  // free one further on.
  for (int i = 0; i < static_cast<int>(jumpPoints.size()); ++i) {
    GoatPoint* point = PointAt(i);
    if (point && point->IsFree && point != currentPoint.Get()) {
      indx = i;
      // The jump's first step runs now, so that no later frame sees the goat grounded in "Jump".
      isGrounded = false;
      // JumpTo loops while isGrounded is false; if the flag were cleared after this call, the
      // routine would end on its first step.
      StartRoutine(JumpTo(i));
      return;
    }
  }
  SetState("Final");
}

engine::Routine Goat::JumpTo(int index) {
  engine::SceneObject& target = *jumpPoints[static_cast<size_t>(index)];
  const engine::Vector3 start = GoatPlace(GetSceneObject());
  // Measured once, so the pace and height of the jump hold even if the ledge moves; the landing
  // place is read again each frame.
  const float d = GoatFlatDistance(start, GoatPlace(target));
  time = 0.0f;
  const engine::Vector3 end = GoatPlace(target);
  if (animator) {
    animator->SetFloat("VelocityX", end.x - start.x);
    animator->SetFloat("VelocityY", end.y - start.y);
  }
  while (!isGrounded) {
    co_await engine::NextFrame();
    if (!jumpPoints[static_cast<size_t>(index)]) {  // the ledge went away mid-air: stand where it is
      isGrounded = true;
      co_return;
    }
    const engine::Vector3 to = GoatPlace(target);
    time += static_cast<float>(engine::Time::DeltaTime()) * speed;
    // speed acts twice, in time and in the divisor, so a jump lasts at most about d / (speed *
    // speed) seconds. For d = 3 that is 0.33 at speed 3 and 1.33 at speed 1.5. A zero distance
    // counts as finished.
    normalize = d > 0.0f ? time / (d / speed) : 1.0f;
    velocity = {0.0f, Curve(std::min(normalize, 1.0f)), 0.0f};
    const float t = std::min(normalize, 1.0f);
    // The arc grows with the distance: d = 3, jumpHeight 0.3 and a curve value of 1 lift the goat
    // by 0.9.
    GetSceneObject().GetTransform().SetPosition({start.x + (to.x - start.x) * t, start.y + (to.y - start.y) * t + velocity.y * d * jumpHeight,
                                                 start.z + (to.z - start.z) * t});
    if (GoatFlatDistance(GoatPlace(GetSceneObject()), to) < minDist || normalize >= 1.0f) Land(index);
  }
}

void Goat::Land(int index) {
  GetSceneObject().GetTransform().SetPosition(GoatPlace(*jumpPoints[static_cast<size_t>(index)]));
  // Set before SetGoat, because an "Occupied" ledge answers that call with "Jump", which a later
  // "Idle" would wipe out.
  SetState("Idle");
  isGrounded = true;
  GoatPoint* landed = PointAt(index);
  if (landed) landed->SetGoat(_levelObject.Get());
  // currentPoint is still the ledge just left; if it were updated first, the ledge landed on would
  // be freed instead.
  if (isCyclic && currentPoint) currentPoint->SetFree();
  currentPoint = engine::Ref<GoatPoint>(landed);
  if (indx >= 2) SetState("Pause");
  if (indx == 3 && lever) lever->SetCurrentStateName(leverState);
  // Overwrites the authored speed, so later jumps stay slow too.
  if (indx == 4) speed = 1.5f;
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::Goat, "Goat")

/*
 * Swings a UI element's scale up and down without end, using two routines that hand over to each
 * other. The first frame finds the element's transform and fixes the step, then starts growth.
 * Each routine moves the scale one step a frame and starts its opposite on reaching its limit, so
 * one runs at a time. Both end when the element is gone.
 */
#include "Game/Presentation/PulseAnimator.h"

#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace Presentation {

void PulseAnimator::Describe(engine::TypeDescription<PulseAnimator>& d) {
  d.Optional("amplitude", &PulseAnimator::amplitude);
  d.Optional("speed", &PulseAnimator::speed);
}

void PulseAnimator::OnFirstFrame() {
  rectTransform = engine::Ref<engine::ui::RectTransform>(&engine::ui::RectTransform::Of(GetSceneObject()));
  // With amplitude 0.05 and speed 20 the step is 0.01, about five frames from scale 1 to 1.05.
  const float step = amplitude * speed / 100.0f;
  delta = {step, step, step};
  StartRoutine(ScaleUp());
}

engine::Routine PulseAnimator::ScaleUp() {
  // A step of nothing would never reach the turn: the element then keeps its scale.
  if (!(delta.x > 0.0f)) co_return;
  while (true) {
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (!rect) co_return;
    engine::Transform& t = rect->GetTransform();
    if (!(t.LocalScale().x < 1.0f + amplitude)) break;
    t.SetLocalScale(t.LocalScale() + delta);
    co_await engine::NextFrame();
  }
  StartRoutine(ScaleDown());
}

engine::Routine PulseAnimator::ScaleDown() {
  while (true) {
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (!rect) co_return;
    engine::Transform& t = rect->GetTransform();
    if (!(t.LocalScale().x > 1.0f - amplitude)) break;
    t.SetLocalScale(t.LocalScale() - delta);
    co_await engine::NextFrame();
  }
  StartRoutine(ScaleUp());
}

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::PulseAnimator, "PulseAnimator")

/*
 * Slides a panel between two anchored positions and keeps the panels exclusive through one static
 * callback list. Opening raises the list with the opening panel, and every other subscribed panel
 * answers by closing itself. Each request stops the panel's running routine before starting
 * another, so two moves never fight over its position. The direction field records the state, and
 * Forward uses it to choose what to do.
 */
#include "Game/Presentation/UIMove.h"

#include <algorithm>
#include <cmath>

#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace Presentation {

engine::Callbacks<UIMove*> UIMove::HidingHander;

void UIMove::Describe(engine::TypeDescription<UIMove>& d) {
  d.Optional("startPos", &UIMove::startPos);
  d.Optional("endPos", &UIMove::endPos);
  d.Optional("speed", &UIMove::speed);
}

void UIMove::OnFirstFrame() {
  dir = Direction::Close;
  rect = engine::Ref<engine::ui::RectTransform>(&engine::ui::RectTransform::Of(GetSceneObject()));
  // The callback captures this, so the key is kept for OnDestroyed to remove it.
  if (_hidingKey < 0) _hidingKey = HidingHander.Add([this](UIMove* panel) { OnElemenHiding(panel); });
}

void UIMove::OnDestroyed() {
  if (_hidingKey >= 0) HidingHander.Remove(_hidingKey);
  _hidingKey = -1;
}

void UIMove::OnElemenHiding(UIMove* panel) {
  // HideAll passes null, which differs from every panel, so all of them close.
  if (panel != this) Revers();
}

void UIMove::Forward() {
  if (dir == Direction::Close) {
    StopAllRoutines();
    StartRoutine(Move(true));
  } else if (dir == Direction::Open) {
    Revers();
  }
}

void UIMove::Revers() {
  StopAllRoutines();
  StartRoutine(Move(false));
}

void UIMove::HideAll() { HidingHander.Raise(nullptr); }

engine::Routine UIMove::Move(bool opening) {
  if (opening) HidingHander.Raise(this);
  dir = opening ? Direction::Forward : Direction::Revers;
  const engine::Vector2 to = opening ? endPos : startPos;
  engine::ui::RectTransform* panel = rect.Get();
  if (!panel) co_return;
  time = 0.0f;
  // Starting from the current position lets an interrupted move turn back without a jump.
  const engine::Vector2 from = panel->AnchoredPosition();
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  distance = std::sqrt(dx * dx + dy * dy);
  normalizedTime = 0.0f;
  while (true) {
    panel = rect.Get();
    if (!panel) co_return;
    const float x = panel->AnchoredPosition().x;
    // Opening moves to larger x and closing to smaller: a panel authored the other way ends at once.
    const bool notThereYet = opening ? x < to.x : x > to.x;
    // The distance and speed checks also keep the division below from dividing by zero.
    if (!notThereYet || normalizedTime >= 1.0f || !(distance > 0.0f) || !(speed > 0.0f)) break;
    time += engine::Time::DeltaTime() * speed;
    // Over 400 units at speed 40 this divides by 10 while time grows by 40 a second, so the move
    // takes 0.25 seconds.
    normalizedTime = time / (distance / speed);
    co_await engine::NextFrame();
    panel = rect.Get();
    if (!panel) co_return;
    const float k = std::clamp(normalizedTime, 0.0f, 1.0f);
    panel->SetAnchoredPosition({from.x + dx * k, from.y + dy * k});
  }
  dir = opening ? Direction::Open : Direction::Close;
}

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::UIMove, "UIMove")
ENGINE_REGISTER_METHOD(Presentation::UIMove, "Forward", &Presentation::UIMove::Forward)
ENGINE_REGISTER_METHOD(Presentation::UIMove, "Revers", &Presentation::UIMove::Revers)
ENGINE_REGISTER_METHOD(Presentation::UIMove, "HideAll", &Presentation::UIMove::HideAll)

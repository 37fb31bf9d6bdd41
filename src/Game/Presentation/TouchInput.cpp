/*
 * Turns one-finger and two-finger touches into drag and zoom calls on the movable camera. The
 * camera is looked up once, after two frame ends, and until it is found every frame is skipped.
 * After that the number of touches picks the gesture afresh each frame. A drag measures from a
 * remembered anchor point, a pinch from the previous finger distance, and both move their
 * reference on as they act.
 */
#include "Game/Presentation/TouchInput.h"

#include <cmath>

#include "Game/Presentation/MovableCamera.h"
#include "engine/Input.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Presentation {

namespace {
float TouchInputDistance(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

void TouchInput::OnFirstFrame() { StartRoutine(FindCameraAfterTwoFrames()); }

engine::Routine TouchInput::FindCameraAfterTwoFrames() {
  for (int i = 0; i < 2; ++i) co_await engine::EndOfFrame();
  movableCamera = engine::Ref<MovableCamera>(MovableCamera::Find());
}

MovableCamera* TouchInput::GetMovableCamera() const { return movableCamera.Get(); }

void TouchInput::OnFrame() {
  if (!movableCamera) return;
  const int count = engine::Input::TouchCount();
  if (count == 1) {
    Drag();
  } else {
    // Forgetting the finger makes the next single touch set a new anchor, so lifting one finger of
    // a pinch doesn't make the view jump.
    _dragFinger = -1;
  }
  if (count == 2) Pinch();
}

void TouchInput::Drag() {
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
    _dragFinger = -1;
    return;
  }
  if (_dragFinger != touch.fingerId || touch.phase == engine::TouchPhase::Began) {
    _dragFinger = touch.fingerId;
    _dragFrom = touch.position;
    return;
  }
  const engine::Vector2 delta{touch.position.x - _dragFrom.x, touch.position.y - _dragFrom.y};
  // Below the threshold nothing moves and the offset keeps adding up, so a slow drag still moves.
  if (delta.x * delta.x + delta.y * delta.y < MovableCamera::kDragThresholdSquared) return;
  // The camera goes against the finger, so the level appears to follow it.
  movableCamera.Get()->AddUIDragDelta({-delta.x, -delta.y});
  _dragFrom = touch.position;
}

void TouchInput::Pinch() {
  const engine::Touch first = engine::Input::GetTouch(0);
  const engine::Touch second = engine::Input::GetTouch(1);
  const float d = TouchInputDistance(first.position, second.position);
  // A newly placed second finger only sets the starting distance; zooming needs a later change.
  if (second.phase == engine::TouchPhase::Began) {
    move = d;
    prevMove = d;
    return;
  }
  if (second.phase != engine::TouchPhase::Moved && first.phase != engine::TouchPhase::Moved) return;
  move = d;
  if (d < prevMove) movableCamera.Get()->ZoomOut();
  if (d > prevMove) movableCamera.Get()->ZoomIn();
  prevMove = d;
}

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::TouchInput, "TouchInput")

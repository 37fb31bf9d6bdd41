/*
 * Pans and zooms an orthographic camera within a rectangle of four corners.
 * StartAfterThreeFrames() finds the camera, stores the start view and calls Init(), which sets
 * isInited; until then OnFrame() reads no zoom or pan input. After that, ReadKeys() and
 * ReadMouse() turn input into zoom steps, moves and drags, which compare the view's edges from
 * HalfView() with borderPoints and change the position through Translate(). The corner order
 * matters throughout: index 0 gives the top and right limits, 1 the left and 3 the bottom.
 */
#include "Game/Presentation/MovableCamera.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"

namespace Presentation {

namespace {
// Keys of the keyboard's zoom: the keypad's and the main block's (plus shares its key with "=").
bool MovableCameraZoomInHeld() {
  return engine::Input::GetKey("Keypad +") || engine::Input::GetKey("+") || engine::Input::GetKey("=");
}
bool MovableCameraZoomOutHeld() { return engine::Input::GetKey("Keypad -") || engine::Input::GetKey("-"); }
}  // namespace

void MovableCamera::Describe(engine::TypeDescription<MovableCamera>& d) {
  d.Optional("borderPoints", &MovableCamera::borderPoints);
  d.Optional("moveSpeed", &MovableCamera::moveSpeed);
}

MovableCamera* MovableCamera::Find() {
  engine::World* world = engine::World::Current();
  return world ? world->FindObjectOfType<MovableCamera>() : nullptr;
}

void MovableCamera::OnCreated() {
  // An authored area holds for the whole level: it is how a level larger than a screen says how far
  // the view may go.
  _bordersAuthored = borderPoints.size() == 4;
  // Any other number of corners is discarded, and Init() fills in an area from the view.
  if (!_bordersAuthored) borderPoints.clear();
}

void MovableCamera::OnFirstFrame() { StartRoutine(StartAfterThreeFrames()); }

engine::Routine MovableCamera::StartAfterThreeFrames() {
  // The level fits the camera to the screen during its first frames; the start view is the fitted one.
  for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame();
  engine::Camera* own = GetSceneObject().GetComponent<engine::Camera>();
  // A camera on the same object wins over the main one.
  camera = engine::Ref<engine::Camera>(own ? own : engine::Camera::Main());
  engine::Camera* cam = camera.Get();
  if (!cam) co_return;
  startSize = cam->OrthographicSize();
  startPos = cam->GetTransform().Position();
  Init();
}

void MovableCamera::SetBorderPoints(std::vector<engine::Vector2> points) {
  // A list of the wrong length is ignored and the area in force stays.
  if (points.size() != 4) return;
  borderPoints = std::move(points);
  _bordersAuthored = true;
}

engine::Camera* MovableCamera::GetCamera() const { return camera.Get(); }

bool MovableCamera::HalfView(float& halfHeight, float& halfWidth) const {
  const engine::Camera* cam = camera.Get();
  // Written as a negated comparison so that a NaN size is refused too.
  if (!cam || !(cam->OrthographicSize() > 0.0f)) return false;
  halfHeight = cam->OrthographicSize();
  // The orthographic size is already half the height: size 5 at aspect 1.6 gives half extents of 5
  // and 8.
  halfWidth = halfHeight * cam->Aspect();
  return true;
}

void MovableCamera::Init() {
  float h = 0.0f;
  float w = 0.0f;
  if (!HalfView(h, w)) return;
  // Size 5 at aspect 1.6 gives corners at ±8 and ±5 around the world origin.
  if (!_bordersAuthored) borderPoints = {{w, h}, {-w, h}, {-w, -h}, {w, -h}};
  isInited = true;
}

void MovableCamera::Translate(float dx, float dy) {
  engine::Camera* cam = camera.Get();
  if (!cam) return;
  engine::Vector3 p = cam->GetTransform().Position();
  cam->GetTransform().SetPosition({p.x + dx, p.y + dy, p.z});
}

void MovableCamera::ZoomIn() {
  engine::Camera* cam = camera.Get();
  if (!isInited || !cam) return;
  const float size = cam->OrthographicSize();
  // A step that would pass the limit is refused, not shortened: at 4.1 the size stays 4.1.
  if (size - kZoomStep >= kMinSize) cam->SetOrthographicSize(size - kZoomStep);
}

void MovableCamera::ZoomOut() {
  engine::Camera* cam = camera.Get();
  if (!isInited || !cam || borderPoints.size() != 4) return;
  const float size = cam->OrthographicSize();
  if (!(size + kZoomStep <= kMaxSize)) return;
  cam->SetOrthographicSize(size + kZoomStep);
  float h = 0.0f;
  float w = 0.0f;
  if (!HalfView(h, w)) return;
  // A larger view may stick out of the area: one step nudges it back by at most these amounts.
  engine::Vector3 p = cam->GetTransform().Position();
  // The 0.1 in each test is a margin, so the nudge comes shortly before the edge is reached.
  if (borderPoints[0].y < p.y + h + 0.1f) Translate(0.0f, -0.1f);
  if (borderPoints[1].x > p.x - w - 0.1f) Translate(0.2f, 0.0f);
  // Read again so that the bottom and right tests see the first nudges. If the view is taller than
  // the area, the downward nudge is then undone by the upward one and the view does not drift.
  p = cam->GetTransform().Position();
  if (borderPoints[3].y > p.y - h - 0.1f) Translate(0.0f, 0.1f);
  if (borderPoints[0].x < p.x + w + 0.1f) Translate(-0.2f, 0.0f);
}

void MovableCamera::MoveUp(float delta) {
  float h = 0.0f;
  float w = 0.0f;
  if (!isInited || borderPoints.size() != 4 || !HalfView(h, w)) return;
  // HalfView() has just succeeded, so the camera is known to exist; the other moves rely on this
  // too.
  const engine::Vector3 p = camera.Get()->GetTransform().Position();
  // The step is made whole or not at all: with the top edge 0.05 below the limit, a delta of 0.1
  // moves nothing.
  if (borderPoints[0].y >= p.y + h + delta) Translate(0.0f, delta);
}

void MovableCamera::MoveDown(float delta) {
  float h = 0.0f;
  float w = 0.0f;
  if (!isInited || borderPoints.size() != 4 || !HalfView(h, w)) return;
  const engine::Vector3 p = camera.Get()->GetTransform().Position();
  if (borderPoints[3].y <= p.y - h - delta) Translate(0.0f, -delta);
}

void MovableCamera::MoveLeft(float delta) {
  float h = 0.0f;
  float w = 0.0f;
  if (!isInited || borderPoints.size() != 4 || !HalfView(h, w)) return;
  const engine::Vector3 p = camera.Get()->GetTransform().Position();
  if (borderPoints[1].x <= p.x - w - delta) Translate(-delta, 0.0f);
}

void MovableCamera::MoveRight(float delta) {
  float h = 0.0f;
  float w = 0.0f;
  if (!isInited || borderPoints.size() != 4 || !HalfView(h, w)) return;
  const engine::Vector3 p = camera.Get()->GetTransform().Position();
  if (borderPoints[0].x >= p.x + w + delta) Translate(delta, 0.0f);
}

void MovableCamera::AddUIDragDelta(engine::Vector2 offset) {
  // An offset of (2, 1) has squared length 5 and is dropped; (2, 2) has 8 and moves the view by
  // 0.02 units each way.
  if (offset.x * offset.x + offset.y * offset.y < kDragThresholdSquared) return;
  float h = 0.0f;
  float w = 0.0f;
  if (borderPoints.size() != 4 || !HalfView(h, w)) return;
  engine::Vector2 v{offset.x * 0.01f, offset.y * 0.01f};
  const engine::Vector3 p = camera.Get()->GetTransform().Position();
  // Each part that would take the view out of the area is dropped; the other still moves.
  if (p.y + h + v.y > borderPoints[0].y || p.y - h + v.y < borderPoints[3].y) v.y = 0.0f;
  // Index 3 serves as the right limit here; in the corner order it shares its x with index 0.
  if (p.x - w + v.x < borderPoints[1].x || p.x + w + v.x > borderPoints[3].x) v.x = 0.0f;
  Translate(v.x, v.y);
}

void MovableCamera::Move(engine::Vector2 direction) {
  if (!isInited) return;
  const float dt = engine::Time::DeltaTime();
  // The direction is thus a speed in world units per second.
  Translate(direction.x * dt, direction.y * dt);
}

void MovableCamera::Reset() {
  engine::Camera* cam = camera.Get();
  // startSize is 0 until the start view has been stored, so an early call leaves the camera alone.
  if (!cam || !(startSize > 0.0f)) return;
  cam->SetOrthographicSize(startSize);
  cam->GetTransform().SetPosition(startPos);
}

void MovableCamera::OnFrame() {
  // Stands before the isInited test because Init() is what sets that flag. Unless the corners were
  // set by the level or SetBorderPoints(), the area is rebuilt from the current zoom.
  if (engine::Input::GetKeyDown("P")) Init();
  if (!isInited) return;
  ReadKeys();
  ReadMouse();
}

void MovableCamera::ReadKeys() {
  // Held keys act once per frame, so zooming and panning by keyboard go faster at a higher frame
  // rate.
  if (MovableCameraZoomInHeld()) ZoomIn();
  if (MovableCameraZoomOutHeld()) ZoomOut();
  if (engine::Input::GetKey("Up")) MoveUp(0.1f);
  if (engine::Input::GetKey("Down")) MoveDown(0.1f);
  if (engine::Input::GetKey("Left")) MoveLeft(0.1f);
  if (engine::Input::GetKey("Right")) MoveRight(0.1f);
}

void MovableCamera::ReadMouse() {
  const engine::Vector2 wheel = engine::Input::MouseScrollDelta();
  // Only the wheel's direction counts: one step per frame, however far it turned.
  if (wheel.y > 0.0f) ZoomIn();
  if (wheel.y < 0.0f) ZoomOut();
  // Right or middle button: the left one belongs to the level's clicks.
  const bool held = engine::Input::GetMouseButton(1) || engine::Input::GetMouseButton(2);
  const engine::Vector2 mouse = engine::Input::MousePosition();
  if (!held) {
    _dragging = false;
    return;
  }
  // The first frame of a drag only notes where it began, so the view does not jump.
  if (!_dragging) {
    _dragging = true;
    _dragFrom = mouse;
    return;
  }
  engine::Camera* cam = camera.Get();
  const float viewHeight = cam ? cam->PixelRect().height : 0.0f;
  // Also covers a lost camera, whose height was taken as 0, so `cam` can be used below.
  if (!(viewHeight > 0.0f)) return;
  // The view follows the pointer: a drag's pixels in world units, as a drag offset of 100 a unit.
  const float unitsPerPixel = 2.0f * cam->OrthographicSize() / viewHeight;
  const engine::Vector2 moved{mouse.x - _dragFrom.x, mouse.y - _dragFrom.y};
  // The sign is turned because the view must move against the pointer for the scene to follow it.
  // With size 5 and 1000 pixels of height, a pixel is 0.01 units; 50 pixels give an offset of 50,
  // which AddUIDragDelta() turns into 0.5 units.
  const engine::Vector2 offset{-moved.x * unitsPerPixel * 100.0f, -moved.y * unitsPerPixel * 100.0f};
  // AddUIDragDelta() makes the same test, but returning here also leaves _dragFrom in place, so a
  // slow drag adds up over frames until it is long enough.
  if (offset.x * offset.x + offset.y * offset.y < kDragThresholdSquared) return;
  AddUIDragDelta(offset);
  _dragFrom = mouse;
}

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::MovableCamera, "MovableCamera")
ENGINE_REGISTER_METHOD(Presentation::MovableCamera, "ZoomIn", &Presentation::MovableCamera::ZoomIn)
ENGINE_REGISTER_METHOD(Presentation::MovableCamera, "ZoomOut", &Presentation::MovableCamera::ZoomOut)
ENGINE_REGISTER_METHOD(Presentation::MovableCamera, "Reset", &Presentation::MovableCamera::Reset)

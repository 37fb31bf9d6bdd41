#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class Camera;
}

namespace Presentation {

// The level's pan and zoom. Three frames after start the camera's size and position become the
// start view; the allowed area (`borderPoints`: top right, top left, bottom left, bottom right) is
// the start view unless the level authors a larger one. Zoom goes in steps of 0.2 between 4 and 5.3;
// moves never leave the area. Players zoom with the wheel or +/−, pan with a right- or
// middle-button drag or the arrow keys.
//
//   {"type": "MovableCamera", "borderPoints": [[12.8, 6.4], [-12.8, 6.4], [-12.8, -6.4], [12.8, -6.4]]}
class MovableCamera : public engine::Behaviour {
 public:
  static constexpr float kZoomStep = 0.2f;
  static constexpr float kMinSize = 4.0f;
  static constexpr float kMaxSize = 5.3f;
  // A drag offset (pixels) whose squared length is below this moves nothing: a tap is not a drag.
  static constexpr float kDragThresholdSquared = 7.0f;

  // Authored fields: borderPoints (optional), moveSpeed.
  static void Describe(engine::TypeDescription<MovableCamera>& d);
  // The scene's movable camera, or none.
  static MovableCamera* Find();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Init();
  void ZoomIn();
  void ZoomOut();
  void MoveUp(float delta = 0.1f);
  void MoveDown(float delta = 0.1f);
  void MoveLeft(float delta = 0.1f);
  void MoveRight(float delta = 0.1f);
  // A drag of the view by a screen offset in pixels (100 to a world unit).
  void AddUIDragDelta(engine::Vector2 offset);
  // Translates by direction × frame time, once initialised.
  void Move(engine::Vector2 direction);
  // Back to the start view (a tutorial step shows what it explains).
  void Reset();

  // An area of its own (top right, top left, bottom left, bottom right), kept for the whole level.
  void SetBorderPoints(std::vector<engine::Vector2> points);
  engine::Camera* GetCamera() const;
  const std::vector<engine::Vector2>& BorderPoints() const { return borderPoints; }
  bool IsInited() const { return isInited; }
  float StartSize() const { return startSize; }
  engine::Vector3 StartPos() const { return startPos; }

  std::vector<engine::Vector2> borderPoints;
  engine::Vector3 startPos{};
  float startSize = 0.0f;
  bool isInited = false;
  float moveSpeed = 0.1f;

 private:
  engine::Routine StartAfterThreeFrames();
  void ReadKeys();
  void ReadMouse();
  // Half the visible height and width; false without a camera or a sound size.
  bool HalfView(float& halfHeight, float& halfWidth) const;
  void Translate(float dx, float dy);

  engine::Ref<engine::Camera> camera;
  bool _bordersAuthored = false;
  bool _dragging = false;
  engine::Vector2 _dragFrom{};
};

}  // namespace Presentation

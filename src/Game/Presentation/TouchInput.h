#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Presentation {

class MovableCamera;

// Touch drags and pinches on the level, turned into the movable camera's moves: one finger drags
// the view (it follows the finger), two fingers moving apart zoom in and together zoom out. It reads
// the engine's touches directly rather than through a UI surface, so that taps still reach the
// level's objects; a tap that moves less than two pixels each way moves nothing.
class TouchInput : public engine::Behaviour {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

  MovableCamera* GetMovableCamera() const;

  float move = 0.0f;
  float prevMove = 0.0f;
  engine::Vector3 startPos{};

 private:
  engine::Routine FindCameraAfterTwoFrames();
  void Drag();
  void Pinch();

  engine::Ref<MovableCamera> movableCamera;
  int _dragFinger = -1;
  engine::Vector2 _dragFrom{};
};

}  // namespace Presentation

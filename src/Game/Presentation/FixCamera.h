#pragma once

#include "engine/Behaviour.h"

namespace Presentation {

// Binds its canvas to the main camera: the level's UI is laid out in the camera's part of the
// screen, so on a screen boxed to 16:9 it stays inside the box and off the bars.
//
//   {"type": "Canvas"}, {"type": "FixCamera"}
class FixCamera : public engine::Behaviour {
 public:
  void OnEnabled() override;
  // The main camera may be enabled after this canvas while a scene is built: bound again then.
  void OnFirstFrame() override;

 private:
  void Bind();
};

}  // namespace Presentation

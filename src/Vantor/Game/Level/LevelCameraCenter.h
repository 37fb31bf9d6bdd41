#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::Level {

// Places the main camera horizontally for the screen's shape. Level art is laid out for a 16:9
// view; on a narrower screen an offset of 0 shows the centre and offsets of -1 and +1 shift the view
// to one edge or the other of the 16:9 width.
class LevelCameraCenter : public engine::Behaviour {
 public:
  // Authored fields: cameraOffset.
  static void Describe(engine::TypeDescription<LevelCameraCenter>& d);

  // The camera's x for an offset, a half-height and an aspect (width / height).
  static float CenterX(float cameraOffset, float orthographicSize, float aspect);

  float CameraOffset() const { return _cameraOffset; }
  void SetCameraOffset(float offset) { _cameraOffset = offset; }

  void OnCreated() override;

 private:
  float _cameraOffset = 0.0f;
};

}  // namespace Vantor::Game::Level

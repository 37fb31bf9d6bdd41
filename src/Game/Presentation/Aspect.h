#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Rect.h"

namespace engine {
class Camera;
}

namespace Presentation {

// Boxes the picture of screens wider than 16:9 to that ratio: the camera's viewport shrinks to a
// centred 16:9 part and a background camera ("BackgroundCam", lowest depth, clearing to black,
// drawing nothing) paints the bars. Screens up to 16:9 (16:10, 4:3) use the whole picture. The
// screen's shape is looked at again when the window changes size; a size without height keeps the
// last sound values.
//
//   {"type": "Aspect", "wantedAspectRatio": 1.7777778}
class Aspect : public engine::Behaviour {
 public:
  static constexpr float kWideScreen = 1.778f;
  static constexpr float kDefaultRatio = 1.7777778f;

  // Authored fields: wantedAspectRatio.
  static void Describe(engine::TypeDescription<Aspect>& d);

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

  // Lays the camera's viewport out for the ratio in force.
  void SetCamera();

  // The ratio in force, the camera and the bars' camera (none while the full screen is used).
  static float WantedAspectRatio();
  static engine::Camera* Cam();
  static engine::Camera* BackgroundCam();
  // The camera's viewport in pixels: height, width, left and bottom offsets (whole numbers), and as a
  // rectangle.
  static int ScreenHeight();
  static int ScreenWidth();
  static int XOffset();
  static int YOffset();
  static engine::Rect ScreenRect();
  // The pointer less the viewport's offsets; a pointer position clamped into the viewport.
  static engine::Vector2 MousePosition();
  static engine::Vector2 GuiMousePosition(engine::Vector2 pointer);
  static engine::Vector2 GuiMousePosition();

 private:
  // Whole part of ratio × 100, over 100: ratios are compared to two decimals.
  static float Cut(float ratio);
  void Evaluate();

  float _wantedAspectRatio = kDefaultRatio;
  int _seenWidth = 0;
  int _seenHeight = 0;
};

}  // namespace Presentation

#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace engine {
namespace ui {

// How an AspectRatioFitter sizes its element.
enum class AspectMode {
  None = 0,                 // not at all
  WidthControlsHeight = 1,  // the height follows the width
  HeightControlsWidth = 2,  // the width follows the height
};

// Keeps its element's rectangle at a ratio of width to height: one side, as the element's anchors
// and size make it, decides the other. Run by the canvas's layout pass each frame, after the
// element is placed and before its children are.
//
//   {"type": "AspectRatioFitter", "aspectMode": "HeightControlsWidth", "aspectRatio": 1.7778}
class AspectRatioFitter : public Behaviour {
 public:
  static void Describe(TypeDescription<AspectRatioFitter>& d);

  AspectMode Mode() const { return _aspectMode; }
  void SetMode(AspectMode mode) { _aspectMode = mode; }
  float AspectRatio() const { return _aspectRatio; }
  // A ratio that is not above 0 is ignored.
  void SetAspectRatio(float ratio);

  // Sizes the element now.
  void Fit();

 private:
  AspectMode _aspectMode = AspectMode::None;
  float _aspectRatio = 1.0f;
};

}  // namespace ui
}  // namespace engine

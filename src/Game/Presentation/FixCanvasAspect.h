#pragma once

#include "engine/Behaviour.h"

namespace Presentation {

// Chooses how a full-screen UI picture follows the screen's shape, once when created: on a screen
// wider than 1.43 (width ÷ height) the height decides the width, otherwise the width decides the
// height; below 16:9 the picture takes the screen's own ratio. It sets the aspect-ratio fitter of
// its element, and needs one; a screen of no height leaves the fitter as it was.
//
//   {"type": "AspectRatioFitter", "aspectRatio": 1.7778}, {"type": "FixCanvasAspect"}
class FixCanvasAspect : public engine::Behaviour {
 public:
  static constexpr float WideFrom = 1.43f;
  static constexpr float FullRatio = 1.7778f;

  void OnCreated() override;
  // The fitter set for a screen of that size.
  void Apply(float width, float height);
};

}  // namespace Presentation

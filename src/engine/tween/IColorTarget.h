#pragma once

#include "engine/Color.h"

namespace engine {

// Something with a colour that tweens and animations may change: sprite renderers, UI images and
// texts implement it. A target that is also an engine object (a component) is watched: a tween on
// it stops quietly once it is destroyed.
class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine

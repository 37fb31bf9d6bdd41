#pragma once

#include "engine/Vector2.h"

namespace engine {
namespace ui {

// Where text sits in its rectangle, or children in a layout group's.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The anchor as fractions of the free space: x 0 left, 0.5 centre, 1 right; y 0 bottom, 1 top.
Vector2 AnchorFractions(TextAnchor anchor);

}  // namespace ui
}  // namespace engine

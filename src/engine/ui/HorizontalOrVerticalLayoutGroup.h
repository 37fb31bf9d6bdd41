#pragma once

#include <vector>

#include "engine/Vector2.h"

#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace ui {

// Children in a row (horizontal) or a column (vertical, from the top), "spacing" apart. With
// "childControlWidth" / "childControlHeight" the group sets the children's size on that axis: along
// the row or column they share the room equally, across it they fill it; otherwise each keeps its
// own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeDescription<HorizontalOrVerticalLayoutGroup>& d);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  bool ChildControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool control) { _childControlWidth = control; }
  bool ChildControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool control) { _childControlHeight = control; }

 protected:
  void ArrangeAlong(bool vertical);

 private:
  float _spacing = 0.0f;
  bool _childControlWidth = false;
  bool _childControlHeight = false;
  std::vector<Vector2> _sizes;  // kept from frame to frame
};

}  // namespace ui
}  // namespace engine

/*
 * Arranges children in one line, with a single routine for both directions. ArrangeAlong works in
 * two passes: the first settles every child's size and adds up the length of the block, the second
 * walks along the aligned block and places the children. The alignment needs the total length, so
 * nothing can be placed during the first pass.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <vector>

#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {

void HorizontalOrVerticalLayoutGroup::Describe(TypeDescription<HorizontalOrVerticalLayoutGroup>& d) {
  d.Base<LayoutGroup>();
  d.Optional("spacing", &HorizontalOrVerticalLayoutGroup::_spacing);
  d.Optional("childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth);
  d.Optional("childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(bool vertical) {
  const std::vector<RectTransform*>& children = Children();
  if (children.empty()) return;
  const Rect inner = Inner();
  const Vector2 align = AnchorFractions(ChildAlignment());
  const float count = static_cast<float>(children.size());
  const float mainRoom = vertical ? inner.height : inner.width;
  const bool controlMain = vertical ? _childControlHeight : _childControlWidth;
  const bool controlCross = vertical ? _childControlWidth : _childControlHeight;
  // The gaps come off before the room is split: 320 wide, spacing 10 and 3 children give (320 -
  // 20) / 3 = 100 each.
  const float share = (mainRoom - _spacing * (count - 1.0f)) / count;
  std::vector<Vector2>& sizes = _sizes;
  sizes.clear();
  float block = _spacing * (count - 1.0f);
  for (RectTransform* child : children) {
    Vector2 size = child->Size();
    // These refer into the local copy, so they must be written before it is stored in sizes.
    float& main = vertical ? size.y : size.x;
    float& cross = vertical ? size.x : size.y;
    if (controlMain) main = share;
    if (controlCross) cross = vertical ? inner.width : inner.height;
    block += main;
    sizes.push_back(size);
  }
  if (vertical) {
    // Tracks the upper edge of the next child, while Place wants the lower one, hence top - size.y
    // below.
    float top = inner.y + inner.height - (inner.height - block) * (1.0f - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
      const Vector2 size = sizes[i];
      Place(*children[i], {inner.x + (inner.width - size.x) * align.x, top - size.y, size.x, size.y});
      top -= size.y + _spacing;
    }
  } else {
    // A block longer than the room makes the difference negative: at fraction 0 it overflows to
    // the right, at 0.5 equally on both sides.
    float left = inner.x + (inner.width - block) * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
      const Vector2 size = sizes[i];
      Place(*children[i], {left, inner.y + (inner.height - size.y) * align.y, size.x, size.y});
      left += size.x + _spacing;
    }
  }
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ui::HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup")

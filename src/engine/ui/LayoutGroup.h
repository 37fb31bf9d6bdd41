#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
namespace ui {

class RectTransform;

// Places the active children of its element (those with a RectTransform, in sibling order) inside
// its rectangle less "padding", the block aligned by "childAlignment". Run by the canvas's layout
// pass each frame, after its own element is placed and before the children are; a placed child
// gets anchors at the parent's top-left corner and the size and position given here.
class LayoutGroup : public Behaviour {
 public:
  static void Describe(TypeDescription<LayoutGroup>& d);

  const RectOffset& Padding() const { return _padding; }
  void SetPadding(const RectOffset& padding) { _padding = padding; }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

  // Places the children now.
  virtual void Arrange() = 0;

 protected:
  // Gathered on each call into a list the group keeps (a layout pass runs every frame); valid until
  // the next call.
  const std::vector<RectTransform*>& Children() const;
  // The element's rectangle less the padding, in its local units.
  Rect Inner() const;
  // Gives a child this rectangle (in the parent's local units).
  static void Place(RectTransform& child, Rect rect);

 private:
  RectOffset _padding;
  mutable std::vector<RectTransform*> _children;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace ui
}  // namespace engine

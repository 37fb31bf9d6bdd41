/*
 * Shared groundwork for the layout groups: Children picks who takes part, Inner gives the room
 * they have, and a subclass's Arrange computes rectangles in the same local units for Place to
 * apply.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {

void LayoutGroup::Describe(TypeDescription<LayoutGroup>& d) {
  d.Optional("padding", &LayoutGroup::_padding);
  d.Optional("childAlignment", &LayoutGroup::_childAlignment);
}

const std::vector<RectTransform*>& LayoutGroup::Children() const {
  std::vector<RectTransform*>& children = _children;
  children.clear();
  for (Transform* child : GetTransform().Children()) {
    SceneObject& object = child->GetSceneObject();
    // A skipped child leaves no gap, since the groups count and index only this list.
    if (!object.ActiveSelf() || object.DestroyRequested()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

Rect LayoutGroup::Inner() const {
  Rect r = RectTransform::Of(GetSceneObject()).LocalRect();
  return {r.x + _padding.left, r.y + _padding.bottom, r.width - _padding.left - _padding.right,
          r.height - _padding.top - _padding.bottom};
}

void LayoutGroup::Place(RectTransform& child, Rect rect) {
  RectTransform* parent = child.ParentRect();
  const Rect pr = parent ? parent->LocalRect() : Rect{};
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  child.SetSizeDelta({rect.width, rect.height});
  // The position is that of the pivot, measured from the parent's top-left corner: with that
  // corner at (-100, 50), a 60 by 50 rectangle at (-100, 0) and a centred pivot, it is (-70, 25) -
  // (-100, 50) = (30, -25).
  const Vector2 pivot = child.Pivot();
  const Vector2 at{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
  // The anchor reference is the parent's top-left corner.
  child.SetAnchoredPosition(at - Vector2{pr.x, pr.y + pr.height});
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_RECORD(engine::ui::RectOffset, "RectOffset")
ENGINE_REGISTER_COMPONENT(engine::ui::LayoutGroup, "LayoutGroup")

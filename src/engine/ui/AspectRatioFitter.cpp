/*
 * Derives one side of an element's rectangle from the other by a stored width-to-height ratio. The
 * ratio changes only through a setter that keeps it above 0, and fitting multiplies or divides the
 * current size by it.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {

void AspectRatioFitter::Describe(TypeDescription<AspectRatioFitter>& d) {
  d.Optional("aspectMode", &AspectRatioFitter::_aspectMode);
  // Loaded through the setter, so a ratio of 0 in content leaves the default of 1.
  d.Property("aspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  if (ratio > 0.0f) _aspectRatio = ratio;
}

void AspectRatioFitter::Fit() {
  auto* rect = GetSceneObject().GetComponent<RectTransform>();
  if (!rect || !(_aspectRatio > 0.0f)) return;
  const Vector2 size = rect->Size();
  // At ratio 1.6 a width of 320 gives a height of 200, and a height of 200 gives a width of 320.
  switch (_aspectMode) {
    case AspectMode::WidthControlsHeight:
      rect->SetSize({size.x, size.x / _aspectRatio});
      break;
    case AspectMode::HeightControlsWidth:
      rect->SetSize({size.y * _aspectRatio, size.y});
      break;
    case AspectMode::None:
      break;
  }
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_ENUM(engine::ui::AspectMode, "AspectMode",
                     {{"None", engine::ui::AspectMode::None},
                      {"WidthControlsHeight", engine::ui::AspectMode::WidthControlsHeight},
                      {"HeightControlsWidth", engine::ui::AspectMode::HeightControlsWidth}})
ENGINE_REGISTER_COMPONENT(engine::ui::AspectRatioFitter, "AspectRatioFitter")

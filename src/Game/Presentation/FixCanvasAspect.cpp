/*
 * Sets the object's AspectRatioFitter from the screen's size when created; Apply() takes the size
 * as arguments, so it can also be called for another one.
 */
#include "Game/Presentation/FixCanvasAspect.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/Screen.h"
#include "engine/ui/AspectRatioFitter.h"

namespace Presentation {

void FixCanvasAspect::OnCreated() {
  Apply(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
}

void FixCanvasAspect::Apply(float width, float height) {
  auto* fitter = GetSceneObject().GetComponent<engine::ui::AspectRatioFitter>();
  if (!fitter) {
    engine::Log::Warning("FixCanvasAspect on \"" + GetSceneObject().Name() + "\": the object has no AspectRatioFitter");
    return;
  }
  // A minimised window has no height: the fitter keeps its last sound setting.
  if (!(height > 0.0f) || !(width > 0.0f)) return;
  const float aspect = width / height;
  // A 4:3 screen (1.33) gets WidthControlsHeight and ratio 1.33; 16:10 gets HeightControlsWidth
  // and 1.6.
  fitter->SetMode(aspect > WideFrom ? engine::ui::AspectMode::HeightControlsWidth
                                    : engine::ui::AspectMode::WidthControlsHeight);
  // From FullRatio up the fitter keeps the ratio it has, so at 2.37 only the mode is set.
  if (aspect < FullRatio) fitter->SetAspectRatio(aspect);
}

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::FixCanvasAspect, "FixCanvasAspect")

/*
 * Gives the canvas on its own object the current main camera as layout camera, on enabling and on
 * the first frame; without a canvas or main camera nothing changes.
 */
#include "Game/Presentation/FixCamera.h"

#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Presentation {

void FixCamera::OnEnabled() { Bind(); }

void FixCamera::OnFirstFrame() { Bind(); }

void FixCamera::Bind() {
  auto* canvas = GetSceneObject().GetComponent<engine::ui::Canvas>();
  if (!canvas) return;
  if (engine::Camera* main = engine::Camera::Main()) canvas->SetLayoutCamera(main);
}

}  // namespace Presentation

ENGINE_REGISTER_COMPONENT(Presentation::FixCamera, "FixCamera")

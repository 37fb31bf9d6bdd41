/*
 * Polls one key each frame and inverts the main camera's post-processing flag; without a main
 * camera the key press does nothing.
 */
#include "Game/Level/Scripting/SwitchPostProcessing.h"

#include "engine/Input.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"

namespace Level::Scripting {

void SwitchPostProcessing::OnFrame() {
  if (!engine::Input::GetKeyDown("F11")) return;
  if (engine::Camera* camera = engine::Camera::Main()) camera->SetPostProcessing(!camera->PostProcessing());
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::SwitchPostProcessing, "SwitchPostProcessing")

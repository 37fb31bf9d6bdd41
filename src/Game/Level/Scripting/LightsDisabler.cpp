/*
 * Runs once at creation and picks one of two outcomes by platform: on Android and iOS it disables
 * only itself, elsewhere it goes through the world's 2D lights and turns them off.
 */
#include "Game/Level/Scripting/LightsDisabler.h"

#include "Game/Profile/ProfileLocation.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Light2D.h"

namespace Level::Scripting {

void LightsDisabler::OnCreated() {
  using Platform = Profile::ProfileLocation::Platform;
  const Platform platform = Profile::ProfileLocation::Current();
  if (platform == Platform::Android || platform == Platform::IOS) {
    SetEnabled(false);
    return;
  }
  // Lights on objects still inactive count as the scene's too.
  for (engine::Light2D* light : GetSceneObject().GetWorld().FindObjectsOfType<engine::Light2D>(true)) {
    // Lights already off are passed over, so the count covers only those changed here.
    if (!light->Enabled()) continue;
    light->SetEnabled(false);
    ++_switchedOff;
  }
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::LightsDisabler, "LightsDisabler")

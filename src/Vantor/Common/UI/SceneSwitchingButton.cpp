/*
 * Links a Button on the same object to the scene switcher. OnFirstFrame adds the click listener
 * and keeps its key, and OnDestroyed uses that key to take it out.
 */
#include "Vantor/Common/UI/SceneSwitchingButton.h"

#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/Button.h"

namespace Vantor::Common::UI {

void SceneSwitchingButton::Describe(engine::TypeDescription<SceneSwitchingButton>& d) {
  d.Optional("nextScene", &SceneSwitchingButton::_nextScene);
}

void SceneSwitchingButton::OnFirstFrame() {
  auto* button = GetSceneObject().GetComponent<engine::ui::Button>();
  if (!button) {
    engine::Log::Message("Button is null");
    return;
  }
  // The listener holds its own copy of the name, so it does not refer back to this component.
  const std::string sceneName = _nextScene.SceneName();
  _listener = button->OnClick().AddListener([sceneName] {
    if (auto* switcher = SceneManagement::SceneSwitcher::Instance()) switcher->SwitchScene(sceneName);
  });
}

void SceneSwitchingButton::OnDestroyed() {
  // Zero means that no listener was added, as when the object had no Button.
  if (_listener == 0) return;
  if (auto* button = GetSceneObject().GetComponent<engine::ui::Button>()) button->OnClick().RemoveListener(_listener);
  _listener = 0;
}

}  // namespace Vantor::Common::UI

ENGINE_REGISTER_COMPONENT(Vantor::Common::UI::SceneSwitchingButton, "SceneSwitchingButton")

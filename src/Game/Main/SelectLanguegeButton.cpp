/*
 * Puts the current language's icon on the button of the same object, once, in a routine started on
 * the first frame.
 */
#include "Game/Main/SelectLanguegeButton.h"

#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/ui/Button.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;

void SelectLanguegeButton::Describe(engine::TypeDescription<SelectLanguegeButton>& d) {
  d.Optional("languegeIcons", &SelectLanguegeButton::languegeIcons);
}

void SelectLanguegeButton::OnFirstFrame() { StartRoutine(Prepare()); }

// Checks again after each frame until the localization is ready, because the current language is
// read only after that. Without a button or an icon set it ends quietly.
engine::Routine SelectLanguegeButton::Prepare() {
  while (!LocalizationManager::IsInited()) co_await engine::EndOfFrame();
  auto* button = GetSceneObject().GetComponent<engine::ui::Button>();
  if (button && languegeIcons) languegeIcons->DressButton(*button, LocalizationManager::CurrentLanguege());
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::SelectLanguegeButton, "SelectLanguegeButton")

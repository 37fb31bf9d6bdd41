/*
 * Sets up a language button in a routine: it waits for localization, finds the Button, dresses it
 * and then attaches the press listener. _pressListener is both the handle for removal and the sign
 * that a listener is attached, with 0 meaning none.
 */
#include "Game/Main/LanguegeSwitcherButton.h"

#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Main {

using Vantor::Common::Localization::LocalizationManager;

void LanguegeSwitcherButton::Describe(engine::TypeDescription<LanguegeSwitcherButton>& d) {
  d.Field("language", &LanguegeSwitcherButton::_language);
  d.Optional("languegeIcons", &LanguegeSwitcherButton::languegeIcons);
}

void LanguegeSwitcherButton::OnFirstFrame() { StartRoutine(Prepare()); }

engine::Routine LanguegeSwitcherButton::Prepare() {
  while (!LocalizationManager::IsInited()) co_await engine::EndOfFrame();
  _button = GetSceneObject().GetComponent<engine::ui::Button>();
  if (!_button) {
    engine::Log::Warning("LanguegeSwitcherButton on \"" + GetSceneObject().Name() + "\": Button is null");
    co_return;
  }
  // Done before the language check, so the button of the language in use is dressed too.
  if (languegeIcons) languegeIcons->DressButton(*_button, _language);
  if (_language == LocalizationManager::CurrentLanguege()) {
    _button->SetInteractable(false);
    co_await engine::NextFrame();
  }
  Attach();
}

void LanguegeSwitcherButton::Attach() {
  // A second listener would switch twice per press and overwrite the first handle, which could
  // then no longer be removed.
  if (!_button || _pressListener != 0) return;
  // The listener captures this directly, so OnDestroyed has to remove it in case the button
  // outlives this component.
  _pressListener = _button->OnClick().AddListener([this] { SwitchLanguege(); });
}

void LanguegeSwitcherButton::SwitchLanguege() { LocalizationManager::SwitchLanguege(_language); }

void LanguegeSwitcherButton::OnDestroyed() {
  if (_button && _pressListener != 0) _button->OnClick().RemoveListener(_pressListener);
  _pressListener = 0;
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::LanguegeSwitcherButton, "LanguegeSwitcherButton")
ENGINE_REGISTER_METHOD(Main::LanguegeSwitcherButton, "SwitchLanguege", &Main::LanguegeSwitcherButton::SwitchLanguege)

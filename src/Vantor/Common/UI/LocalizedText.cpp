/*
 * Looks up the text of a key and hands it to Show, which derived classes override to reach other
 * elements. Enabling the object and setting a key both go through UpdateText, which asks
 * LocalizationManager anew each time and keeps no copy of the text.
 */
#include "Vantor/Common/UI/LocalizedText.h"

#include "Vantor/Common/Localization/LocalizationKey.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/Text.h"

namespace Vantor::Common::UI {

using Localization::LocalizationManager;

void LocalizedText::Describe(engine::TypeDescription<LocalizedText>& d) {
  d.Field("localizationKey", &LocalizedText::_localizationKey);
}

void LocalizedText::SetLocalizationKey(std::string key) {
  _localizationKey = std::move(key);
  UpdateText();
}

void LocalizedText::UpdateText() {
  // Show is virtual, so the warning comes only after the derived class has also found no element
  // to write to.
  if (!Show(LocalizationManager::GetText(_localizationKey))) {
    engine::Log::Warning("LocalizedText on \"" + GetSceneObject().Name() + "\": the object has no Text to show \"" +
                         _localizationKey + "\" in");
  }
}

void LocalizedText::OnEnabled() { UpdateText(); }

bool LocalizedText::Show(const std::string& text) {
  auto* element = GetSceneObject().GetComponent<engine::ui::Text>();
  // False rather than a warning here lets an override try another element after calling this
  // version.
  if (!element) return false;
  element->SetText(text);
  return true;
}

}  // namespace Vantor::Common::UI

ENGINE_REGISTER_COMPONENT(Vantor::Common::UI::LocalizedText, "LocalizedText")
ENGINE_REGISTER_METHOD(Vantor::Common::UI::LocalizedText, "UpdateText", &Vantor::Common::UI::LocalizedText::UpdateText)
ENGINE_REGISTER_METHOD(Vantor::Common::UI::LocalizedText, "SetLocalizationKey",
                       &Vantor::Common::UI::LocalizedText::SetLocalizationKey)
VANTOR_LOCALIZATION_KEY(Vantor::Common::UI::LocalizedText, &Vantor::Common::UI::LocalizedText::LocalizationKey)

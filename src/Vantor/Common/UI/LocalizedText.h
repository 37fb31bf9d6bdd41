#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Common::UI {

// Shows the text of a localization key in the Text of its object, each time the object is enabled:
//
//   {"type": "LocalizedText", "localizationKey": "menu_play"}
//
// An empty key shows the empty text; a missing key shows the key itself; a backslash-n in the
// translated text is a line break.
class LocalizedText : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<LocalizedText>& d);

  const std::string& LocalizationKey() const { return _localizationKey; }
  // Takes the new key and shows its text at once.
  void SetLocalizationKey(std::string key);

  // Shows the key's text in the current language now.
  void UpdateText();

  void OnEnabled() override;

 protected:
  // Puts the text into the object's text element; false when it has none.
  virtual bool Show(const std::string& text);

 private:
  std::string _localizationKey;
};

}  // namespace Vantor::Common::UI

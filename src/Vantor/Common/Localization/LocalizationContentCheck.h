#pragma once

#include <string>
#include <vector>

#include "Vantor/Common/Localization/LocaleFile.h"
#include "engine/content/ContentCheck.h"

namespace Vantor::Common::Localization {

// What `kestra validate` checks of the localization: every folder under content/Localization is
// a language name or "Default" and holds a readable locale.csv without repeated keys, and every key
// that a scene or template shows (the fields marked with LocalizationKey) is in each of them.
class LocalizationContentCheck : public engine::ContentCheck {
 public:
  void Begin(const engine::ContentDatabase& database, engine::ContentErrors& errors) override;
  void Built(const std::string& where, const std::vector<engine::SceneObject*>& roots,
             engine::ContentErrors& errors) override;

 private:
  struct ShippedLanguage {
    std::string file;  // as errors name it: "content/Localization/German/locale.csv"
    LocaleFile strings;
  };
  std::vector<ShippedLanguage> _languages;
};

}  // namespace Vantor::Common::Localization

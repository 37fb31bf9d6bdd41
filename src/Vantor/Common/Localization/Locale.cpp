/*
 * Looks texts and pictures up by exact name. A null picture added under a name still takes that
 * name, and FindImage then answers null as if it were absent.
 */
#include "Vantor/Common/Localization/Locale.h"

namespace Vantor::Common::Localization {

const std::string* Locale::FindString(const std::string& key) const {
  auto it = _strings.find(key);
  return it == _strings.end() ? nullptr : &it->second;
}

const engine::Sprite* Locale::FindImage(const std::string& name) const {
  auto it = _images.find(name);
  return it == _images.end() ? nullptr : it->second;
}

bool Locale::AddImage(const std::string& name, const engine::Sprite* sprite) {
  return _images.emplace(name, sprite).second;
}

}  // namespace Vantor::Common::Localization

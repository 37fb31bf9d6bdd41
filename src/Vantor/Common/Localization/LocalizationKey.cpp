/*
 * Collects reader functions in one shared list and runs them all on a component to gather the keys
 * it shows.
 */
#include "Vantor/Common/Localization/LocalizationKey.h"

namespace Vantor::Common::Localization {
namespace {
std::vector<std::function<void(const engine::Component&, std::vector<std::string>&)>>& Readers() {
  // Created on first use, so Add also works during the static initialization of other source
  // files.
  static std::vector<std::function<void(const engine::Component&, std::vector<std::string>&)>> readers;
  return readers;
}
}  // namespace

bool LocalizationKey::Add(Reader reader) {
  Readers().push_back(std::move(reader));
  return true;
}

std::vector<std::string> LocalizationKey::KeysOf(const engine::Component& component) {
  std::vector<std::string> keys;
  for (const Reader& read : Readers()) read(component, keys);
  // An empty key is dropped as nothing to look up; repeated keys stay.
  std::erase_if(keys, [](const std::string& key) { return key.empty(); });
  return keys;
}

}  // namespace Vantor::Common::Localization

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Vantor::Common::Localization {

// Marks the fields of component classes that hold a localization key, so that content validation
// can check every key a scene shows against each shipped language. A class marks its key fields
// once, from its .cpp:
//
//   VANTOR_LOCALIZATION_KEY(LocalizedText, &LocalizedText::LocalizationKey)
//
// The getter returns the key (a string); subclasses share the marks of their bases.
class LocalizationKey {
 public:
  template <class T>
  static bool Mark(const std::string& (T::*getter)() const) {
    return Add([getter](const engine::Component& component, std::vector<std::string>& keys) {
      if (const auto* typed = dynamic_cast<const T*>(&component)) keys.push_back((typed->*getter)());
    });
  }

  // The keys the component holds in its marked fields, empty ones left out.
  static std::vector<std::string> KeysOf(const engine::Component& component);

 private:
  using Reader = std::function<void(const engine::Component&, std::vector<std::string>&)>;
  static bool Add(Reader reader);
};

}  // namespace Vantor::Common::Localization

#define VANTOR_LOCALIZATION_KEY_JOIN2(a, b) a##b
#define VANTOR_LOCALIZATION_KEY_JOIN(a, b) VANTOR_LOCALIZATION_KEY_JOIN2(a, b)
#define VANTOR_LOCALIZATION_KEY(Type, getter)                                                        \
  namespace {                                                                                        \
  [[maybe_unused]] const bool VANTOR_LOCALIZATION_KEY_JOIN(vantorLocalizationKey_, __COUNTER__) =    \
      ::Vantor::Common::Localization::LocalizationKey::Mark<Type>(getter);                           \
  }

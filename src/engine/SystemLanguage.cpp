/*
 * Converts between language values, their names and POSIX locale names, and finds the device's
 * language from the environment. The names come from the same macro list as the enum, so a value
 * doubles as the index of its name. A locale is cut down to its leading letters and looked up in
 * the code table; Chinese alone also needs the rest of the locale, to tell its scripts apart. The
 * last lines register the same names for content.
 */
#include "engine/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/content/Registration.h"

namespace engine {
namespace {

#define ENGINE_SYSTEM_LANGUAGE_NAME(name) #name,
// The size must match the list: a longer list does not compile, and a shorter one would leave
// empty names at the end.
constexpr std::array<std::string_view, 43> kNames = {ENGINE_SYSTEM_LANGUAGES(ENGINE_SYSTEM_LANGUAGE_NAME)};
#undef ENGINE_SYSTEM_LANGUAGE_NAME

// ISO 639 codes (with the older ones some systems still use) of the languages in the list.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Works on ASCII alone, so the result does not depend on the C locale in force.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Chinese by its region or script: "zh_TW", "zh_Hant_HK" are traditional, "zh_CN", "zh_SG",
// "zh_Hans" simplified; a bare "zh" is Chinese.
SystemLanguage Chinese(std::string_view rest) {
  // Matches anywhere in what follows "zh", with case respected, so "_TW.UTF-8" and "_Hant_HK" both
  // count as traditional.
  for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
    if (rest.find(traditional) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
  }
  for (std::string_view simplified : {"CN", "SG", "Hans"}) {
    if (rest.find(simplified) != std::string_view::npos) return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  const auto index = static_cast<size_t>(language);
  // A negative value turns into a huge index in the unsigned cast, so this one test covers both
  // ends.
  if (index >= kNames.size()) return "Unknown";
  return kNames[index];
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  size_t length = 0;
  while (length < locale.size() && IsAsciiLetter(locale[length])) ++length;
  // Codes have two or three letters. "C" has one, "POSIX" five and an empty name none, so they all
  // end here as Unknown.
  if (length < 2 || length > 3) return SystemLanguage::Unknown;
  std::string code;
  for (size_t i = 0; i < length; ++i) code += Lower(locale[i]);
  // Handled before the table, which has no entry for "zh". By contrast "sr@latin" is cut to "sr",
  // and the table gives SerboCroatian whatever the modifier says.
  if (code == "zh") return Chinese(locale.substr(length));
  for (const auto& [known, language] : kCodes) {
    if (known == code) return language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides, even when its language is unknown: LC_ALL=C gives
    // Unknown although LANG may be "de_DE.UTF-8".
    if (value != nullptr && *value != '\0') return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

}  // namespace engine

#define ENGINE_SYSTEM_LANGUAGE_ENTRY(name) {#name, ::engine::SystemLanguage::name},
// Expanded outside the namespace, hence the fully qualified names in the entries.
ENGINE_REGISTER_ENUM(engine::SystemLanguage, "SystemLanguage", {ENGINE_SYSTEM_LANGUAGES(ENGINE_SYSTEM_LANGUAGE_ENTRY)})
#undef ENGINE_SYSTEM_LANGUAGE_ENTRY

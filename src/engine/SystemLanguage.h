#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The languages a device can report, in value order (Afrikaans = 0 ... Unknown = 42). Their names
// are written by name in content and in the settings.
#define ENGINE_SYSTEM_LANGUAGES(X)                                                                     \
  X(Afrikaans) X(Arabic) X(Basque) X(Belarusian) X(Bulgarian) X(Catalan) X(Chinese) X(Czech) X(Danish)  \
  X(Dutch) X(English) X(Estonian) X(Faroese) X(Finnish) X(French) X(German) X(Greek) X(Hebrew)          \
  X(Hungarian) X(Icelandic) X(Indonesian) X(Italian) X(Japanese) X(Korean) X(Latvian) X(Lithuanian)     \
  X(Norwegian) X(Polish) X(Portuguese) X(Romanian) X(Russian) X(SerboCroatian) X(Slovak) X(Slovenian)   \
  X(Spanish) X(Swedish) X(Thai) X(Turkish) X(Ukrainian) X(Vietnamese) X(ChineseSimplified)              \
  X(ChineseTraditional) X(Unknown)

#define ENGINE_SYSTEM_LANGUAGE_VALUE(name) name,
// `Unknown` also stands for "no language given".
enum class SystemLanguage : int { ENGINE_SYSTEM_LANGUAGES(ENGINE_SYSTEM_LANGUAGE_VALUE) };
#undef ENGINE_SYSTEM_LANGUAGE_VALUE

// "English" for SystemLanguage::English; "Unknown" for a value outside the list.
std::string_view SystemLanguageName(SystemLanguage language);
// The language whose name is exactly `name` (case-sensitive, nothing around it); none for anything
// else: numbers, lists, other spellings.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);
// The language of a POSIX locale name ("de_DE.UTF-8", "pt_BR", "zh_TW", "sr@latin"); Unknown for
// "C", "POSIX", an empty name or a language outside the list.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// The device's language: from LC_ALL, else LC_MESSAGES, else LANG (the first that is set and not
// empty), read on every call.
SystemLanguage DeviceSystemLanguage();

}  // namespace engine

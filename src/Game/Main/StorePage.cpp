/*
 * Checks a store address and hands it to the platform's opener only if it passes. The check looks
 * at characters and scheme alone, not at the host or whether the page exists.
 */
#include "Game/Main/StorePage.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Log.h"
#include "engine/UrlOpener.h"

namespace Main {

namespace {
constexpr std::array<std::string_view, 3> kSchemes = {"https://", "market://", "itms-apps://"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // The length test comes first, since std::equal would otherwise read past the end of a shorter
  // text.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}
}  // namespace

bool StorePage::IsAllowedAddress(std::string_view url) {
  // Control characters, spaces and quotes have no place in a store address.
  for (char c : url) {
    const auto code = static_cast<unsigned char>(c);
    if (code <= 0x20 || code == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  }
  for (std::string_view scheme : kSchemes) {
    if (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

bool StorePage::Open(const std::string& url) {
  if (!IsAllowedAddress(url)) {
    engine::Log::Warning("the store page address \"" + url + "\" is refused: only https and store addresses are opened");
    return false;
  }
  return engine::UrlOpener::Open(url);
}

}  // namespace Main

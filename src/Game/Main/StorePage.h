#pragma once

#include <string>
#include <string_view>

namespace Main {

// The game's page in a store, opened from the rating prompt. Only addresses that a browser or a
// store opens safely are handed to the platform: https, and the stores' own schemes (market: and
// itms-apps:); any other address is refused.
class StorePage {
 public:
  static bool IsAllowedAddress(std::string_view url);
  // Opens an allowed address with the platform's opener; false (logged) when refused or not opened.
  static bool Open(const std::string& url);
};

}  // namespace Main

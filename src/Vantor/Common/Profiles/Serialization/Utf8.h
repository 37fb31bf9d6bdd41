#pragma once

#include <string_view>
#include <vector>

namespace Vantor::Common::Profiles::Serialization {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
class Utf8 {
 public:
  // The code points of `text`, or false when it is not valid UTF-8.
  static bool Decode(std::string_view text, std::vector<char32_t>& codePoints);
  static bool IsValid(std::string_view text);
};

}  // namespace Vantor::Common::Profiles::Serialization

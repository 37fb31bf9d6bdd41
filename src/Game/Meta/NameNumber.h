#pragma once

#include <optional>
#include <string_view>

namespace Meta {

// Numbers read out of authored names ("7", "12 (copy)", "HiddenObject12" once its family is taken
// off): the digits at the start, as a non-negative int. A name that does not start with a digit, or
// whose number does not fit, reads as no number; nothing here throws.
class NameNumber {
 public:
  static std::optional<int> Leading(std::string_view text);
  // `name` with the first occurrence of `prefix` taken out, then read as above.
  static std::optional<int> AfterPrefix(std::string_view name, std::string_view prefix);
};

}  // namespace Meta

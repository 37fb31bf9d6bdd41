/*
 * Parses numbers out of names; AfterPrefix strips the family and leaves the reading to Leading.
 */
#include "Game/Meta/NameNumber.h"

#include <charconv>
#include <string>

namespace Meta {

std::optional<int> NameNumber::Leading(std::string_view text) {
  // std::from_chars accepts a minus sign, so this test is what keeps "-3" from reading as a
  // number.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::optional<int> NameNumber::AfterPrefix(std::string_view name, std::string_view prefix) {
  std::string rest(name);
  if (!prefix.empty()) {
    // A name without the prefix is read as it stands, so "7" still gives 7.
    if (const std::size_t at = rest.find(prefix); at != std::string::npos) rest.erase(at, prefix.size());
  }
  return Leading(rest);
}

}  // namespace Meta

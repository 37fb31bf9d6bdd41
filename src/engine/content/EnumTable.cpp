/*
 * Looks names and values up by linear search in the table's own order; where several names share a
 * value, each of them still maps to it.
 */
#include "engine/content/EnumTable.h"

namespace engine {

// The match is exact, including case.
std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
  for (const auto& [key, value] : _values) {
    if (key == name) return value;
  }
  return std::nullopt;
}

bool EnumTable::HasValue(long long value) const {
  for (const auto& entry : _values) {
    if (entry.second == value) return true;
  }
  return false;
}

std::string EnumTable::NameList() const {
  std::string list;
  for (const auto& entry : _values) {
    if (!list.empty()) list += ", ";
    list += entry.first;
  }
  return list;
}

}  // namespace engine

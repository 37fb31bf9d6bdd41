#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// The authored names of an enumeration and their values. Content writes enumerations by name; a
// number is accepted when it is one of the values.
class EnumTable {
 public:
  EnumTable(std::string name, std::vector<std::pair<std::string, long long>> values)
      : _name(std::move(name)), _values(std::move(values)) {}

  const std::string& Name() const { return _name; }
  const std::vector<std::pair<std::string, long long>>& Values() const { return _values; }
  std::optional<long long> ValueOf(std::string_view name) const;
  bool HasValue(long long value) const;
  // "Equal, Less, Greater"
  std::string NameList() const;

 private:
  std::string _name;
  std::vector<std::pair<std::string, long long>> _values;
};

// The table registered for an enumeration type, or nullptr.
const EnumTable* FindEnumTable(std::type_index type);

}  // namespace engine

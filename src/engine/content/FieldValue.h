#pragma once

#include <nlohmann/json.hpp>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ReadContext.h"

namespace engine {

// One authored value of a field: its key, the JSON value and where it was written. The values of one
// component may come from different files (a template and the scene that overrides some of them).
struct FieldValue {
  std::string key;
  const nlohmann::json* value;
  ReadContext where;

  // The members of a JSON object as field values, leaving out the keys in `skip` (the container's
  // own keys such as "type" and "id").
  static std::vector<FieldValue> Members(const nlohmann::json& object, const ReadContext& where,
                                         std::initializer_list<std::string_view> skip) {
    std::vector<FieldValue> values;
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool skipped = false;
      for (std::string_view key : skip) skipped = skipped || key == it.key();
      if (!skipped) values.push_back({it.key(), &it.value(), where.At(it.key())});
    }
    return values;
  }
};

}  // namespace engine

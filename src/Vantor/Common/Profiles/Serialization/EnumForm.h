#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles::Serialization {

// An enumeration value held where an object is expected (a dictionary key): a structure of its
// class with the one 32-bit member `value__`.
class EnumForm {
 public:
  static Object* Write(ObjectGraph& graph, std::string_view fullClassName, std::string_view library, std::int32_t value);
  static std::int32_t Read(const Value& value, std::string_view fullClassName, const std::string& path);
};

}  // namespace Vantor::Common::Profiles::Serialization

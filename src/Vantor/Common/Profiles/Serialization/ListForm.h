#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles::Serialization {

// The reference runtime's generic list: a system class with `_items` (an array as long as the
// capacity, slots past the size null), `_size` and `_version`.
class ListForm {
 public:
  // The declared type of a member holding a list of `elementQualifiedName`.
  static MemberType TypeOf(std::string_view elementQualifiedName);
  // The capacity a list reaches when its items are added one by one: 0, then 4, doubling.
  static std::int32_t Capacity(std::size_t count);

  static Object* WriteStrings(ObjectGraph& graph, const std::vector<std::string>& items);
  // A list of class objects of `elementFullName` from `library`.
  static Object* WriteObjects(ObjectGraph& graph, std::string_view elementFullName, std::string_view library,
                              const std::vector<Object*>& items);

  // The first `_size` items of a list of `elementFullName` (a null list reads as empty).
  static std::vector<Value> Read(const Value& list, std::string_view elementFullName, const std::string& path);
  static std::string ItemPath(const std::string& listPath, std::size_t index);
};

}  // namespace Vantor::Common::Profiles::Serialization

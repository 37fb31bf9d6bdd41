#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles::Serialization {

// The reference runtime's generic dictionary: a system class with "Version", "Comparer" (the key
// comparer, a system class without members), "HashSize" (a prime at least the entry count, 0
// when empty) and, only when there are entries, "KeyValuePairs" (an array of key/value pair
// structures with the members "key" and "value").
class DictionaryForm {
 public:
  struct Entry {
    Value key;
    Value value;
  };
  // A key or value type: its qualified name for the generic arguments and its member type.
  struct Part {
    std::string qualifiedName;
    MemberType type;
  };

  static MemberType TypeOf(const Part& key, const Part& value);
  // The bucket count the reference runtime uses for `count` entries.
  static std::int32_t HashSize(std::size_t count);

  // `comparerDefinition` is the comparer's generic class (for example the enum comparer),
  // instantiated with the key type.
  static Object* Write(ObjectGraph& graph, const Part& key, const Part& value, std::string_view comparerDefinition,
                       const std::vector<Entry>& entries);

  // The entries of a dictionary from `keyFullName` to `valueFullName` (a null dictionary reads as
  // empty). The comparer must be null or one of the runtime's member-less default comparers. An
  // enumeration key is matched by the last segment of its name (TypeNames::SameEnumeration).
  static std::vector<Entry> Read(const Value& dictionary, std::string_view keyFullName, std::string_view valueFullName,
                                 const std::string& path, std::int32_t maxHashSize, bool enumerationKey = false);
  static std::string EntryPath(const std::string& dictionaryPath, std::size_t index);
};

}  // namespace Vantor::Common::Profiles::Serialization

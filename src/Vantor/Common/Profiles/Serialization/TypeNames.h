#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Common::Profiles::Serialization {

// Class names as the reference runtime writes them: a generic class carries its type arguments
// with their full library names ("System.Collections.Generic.List`1[[System.String, mscorlib, ...]]").
class TypeNames {
 public:
  static constexpr std::string_view CoreLibrary =
      "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  static constexpr std::string_view StringClass = "System.String";
  static constexpr std::string_view ListClass = "System.Collections.Generic.List`1";
  static constexpr std::string_view DictionaryClass = "System.Collections.Generic.Dictionary`2";
  static constexpr std::string_view PairClass = "System.Collections.Generic.KeyValuePair`2";
  static constexpr std::string_view EnumComparerClass = "System.Collections.Generic.EnumEqualityComparer`1";

  // "Name, Library".
  static std::string Qualified(std::string_view fullName, std::string_view library);
  static std::string QualifiedString();
  // "Definition[[arg1],[arg2]]" from qualified arguments.
  static std::string Generic(std::string_view definition, const std::vector<std::string>& qualifiedArguments);

  struct GenericName {
    std::string definition;
    std::vector<std::string> arguments;  // full class names, libraries dropped
    bool array = false;                   // the name ends in "[]"
  };
  // Splits a generic class name; nothing when the name is not of that form.
  static std::optional<GenericName> ParseGeneric(std::string_view name);
  // The class name without a library suffix ("A.B, Lib" gives "A.B").
  static std::string_view WithoutLibrary(std::string_view qualifiedName);
  // The last segment of a full class name ("A.B+C" gives "C"), its library dropped.
  static std::string_view LastSegment(std::string_view name);
  // Whether two names name the same enumeration: an enumeration is known by its own name and its
  // value, whatever namespace or library the writer kept it in.
  static bool SameEnumeration(std::string_view a, std::string_view b);
};

}  // namespace Vantor::Common::Profiles::Serialization

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles::Serialization {

// Typed, checked access to the members of a class object read from a file. Every mismatch
// (a missing member, a value of another type, an object of another class) throws
// SerializationError naming the member's path, such as
// "Profile.KestraPlayerProfile._levelResults._items[2]._starsCount".
class ClassView {
 public:
  ClassView(const Object& object, std::string path);

  // Views `value` as a class object of `fullClassName` (the library is not compared).
  static ClassView Of(const Value& value, std::string_view fullClassName, const std::string& path);
  // The text of a string value, or nothing for null.
  static std::optional<std::string> StringOf(const Value& value, const std::string& path);

  const std::string& ClassName() const { return _object.className; }
  const std::string& Path() const { return _path; }
  const Object& Raw() const { return _object; }

  bool Has(std::string_view member) const { return _object.FindMember(member) != nullptr; }
  const Value& Get(std::string_view member) const;
  std::string PathOf(std::string_view member) const;

  bool Boolean(std::string_view member) const;
  std::int32_t Int32(std::string_view member) const;
  float Single(std::string_view member) const;
  std::optional<std::string> NullableString(std::string_view member) const;
  // A string member; null reads as the empty string.
  std::string String(std::string_view member) const;

  [[noreturn]] static void Fail(const std::string& path, std::string_view message);

 private:
  template <typename T>
  T Primitive(std::string_view member, const char* typeName) const;

  const Object& _object;
  std::string _path;
};

}  // namespace Vantor::Common::Profiles::Serialization

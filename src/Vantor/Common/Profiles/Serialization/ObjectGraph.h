#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Vantor/Common/Profiles/Serialization/BinaryFormat.h"

namespace Vantor::Common::Profiles::Serialization {

// The declared type of a class member or of an array's elements.
struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  std::string library;                            // Class: the defining library's name

  static MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
  static MemberType AnyObject() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
  static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}}; }
  static MemberType Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
  }
  static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
  static MemberType ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
  static MemberType PrimitiveArray(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }

  bool operator==(const MemberType&) const = default;
};

struct Object;

// A member or element value: null, a primitive, or an object of the graph (string, class or array).
// TimeSpan and DateTime values are kept as their 64-bit tick counts.
using Value = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                           std::uint32_t, std::int64_t, std::uint64_t, float, double, Object*>;

struct Member {
  std::string name;
  MemberType type;
  Value value;
};

enum class ObjectKind { Pending, String, Class, Array };

// One object of a graph. A class object with `valueType` set is a structure: it is written inline
// where it is used instead of by reference.
struct Object {
  ObjectKind kind = ObjectKind::Pending;
  std::int32_t id = 0;          // as read from a file
  std::size_t offset = 0;       // byte offset of its record in the file it was read from
  std::string text;             // String
  std::string className;        // Class
  std::string library;          // Class: empty for a system class
  bool valueType = false;       // Class
  std::vector<Member> members;  // Class
  MemberType elementType;       // Array
  std::vector<Value> elements;  // Array

  const Member* FindMember(std::string_view name) const;
};

// Owns every object of one graph; objects refer to each other by pointer.
class ObjectGraph {
 public:
  ObjectGraph() = default;
  ObjectGraph(ObjectGraph&&) noexcept = default;
  ObjectGraph& operator=(ObjectGraph&&) noexcept = default;

  Object* NewString(std::string text);
  Object* NewClass(std::string className, std::string library, bool valueType = false);
  Object* NewArray(MemberType elementType);
  // An object whose record has not been read yet (a forward reference while reading).
  Object* NewPending(std::int32_t id);

  Object* Root() const { return _root; }
  void SetRoot(Object* root) { _root = root; }
  std::size_t ObjectCount() const { return _objects.size(); }

 private:
  std::vector<std::unique_ptr<Object>> _objects;
  Object* _root = nullptr;
};

}  // namespace Vantor::Common::Profiles::Serialization

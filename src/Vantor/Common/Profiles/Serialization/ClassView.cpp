/*
 * Reads members of a class object and turns each mismatch into a SerializationError that carries
 * the path to the spot. Get finds the member, Primitive and StringOf check what it holds, and
 * PathOf extends the path for nested values. A view keeps a reference to the object, so the object
 * must outlive it.
 */
#include "Vantor/Common/Profiles/Serialization/ClassView.h"

#include "Vantor/Common/Profiles/Serialization/SerializationError.h"

namespace Vantor::Common::Profiles::Serialization {

ClassView::ClassView(const Object& object, std::string path) : _object(object), _path(std::move(path)) {}

void ClassView::Fail(const std::string& path, std::string_view message) {
  throw SerializationError(path + ": " + std::string(message));
}

// Null is refused like any other value that is not a class object; a caller that allows null has
// to test for it first.
ClassView ClassView::Of(const Value& value, std::string_view fullClassName, const std::string& path) {
  const Object* const* held = std::get_if<Object*>(&value);
  if (held == nullptr || (*held)->kind != ObjectKind::Class) {
    Fail(path, "expected an object of class " + std::string(fullClassName));
  }
  if ((*held)->className != fullClassName) {
    Fail(path, "expected class " + std::string(fullClassName) + ", found " + (*held)->className);
  }
  return ClassView(**held, path);
}

std::optional<std::string> ClassView::StringOf(const Value& value, const std::string& path) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  const Object* const* held = std::get_if<Object*>(&value);
  if (held == nullptr || (*held)->kind != ObjectKind::String) Fail(path, "expected a string");
  return (*held)->text;
}

std::string ClassView::PathOf(std::string_view member) const { return _path + "." + std::string(member); }

const Value& ClassView::Get(std::string_view member) const {
  const Member* found = _object.FindMember(member);
  if (found == nullptr) Fail(_path, "missing member " + std::string(member));
  return found->value;
}

template <typename T>
T ClassView::Primitive(std::string_view member, const char* typeName) const {
  // Matches the stored type exactly, without conversion: an Int32 member read through Single
  // fails, even if its number would fit.
  const T* value = std::get_if<T>(&Get(member));
  if (value == nullptr) Fail(PathOf(member), std::string("expected a value of type ") + typeName);
  return *value;
}

bool ClassView::Boolean(std::string_view member) const { return Primitive<bool>(member, "Boolean"); }
std::int32_t ClassView::Int32(std::string_view member) const { return Primitive<std::int32_t>(member, "Int32"); }
float ClassView::Single(std::string_view member) const { return Primitive<float>(member, "Single"); }

std::optional<std::string> ClassView::NullableString(std::string_view member) const {
  return StringOf(Get(member), PathOf(member));
}

// Only null becomes the empty string; a missing member or one of another type still throws.
std::string ClassView::String(std::string_view member) const { return NullableString(member).value_or(std::string()); }

}  // namespace Vantor::Common::Profiles::Serialization

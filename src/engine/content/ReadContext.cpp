/*
 * Carries a reading position through nested JSON and turns references into live pointers. Each At
 * call returns a deeper copy, so the parent stays usable for its other members, while the copies
 * report into the same ContentErrors. The error sink, database and scope are held as plain
 * pointers and must outlive each context, including those kept for later reading. The resolvers
 * give nullptr both for JSON null, which is allowed, and after reporting a failure, so the result
 * alone does not tell the two apart.
 */
#include "engine/content/ReadContext.h"

#include "engine/SceneObject.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/ObjectScope.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

ReadContext::ReadContext(ContentErrors& errors, std::string file, std::string pointer, const ContentDatabase* database,
                         const ObjectScope* scope)
    : _errors(&errors), _file(std::move(file)), _pointer(std::move(pointer)), _database(database), _scope(scope) {}

// The key is escaped because one such as "#body/BoxCollider2D" holds a slash, which would
// otherwise read as two pointer steps.
ReadContext ReadContext::At(std::string_view key) const {
  ReadContext child = *this;
  child._pointer += '/';
  child._pointer += ContentErrors::EscapePointerKey(key);
  return child;
}

ReadContext ReadContext::At(size_t index) const {
  ReadContext child = *this;
  child._pointer += '/';
  child._pointer += std::to_string(index);
  return child;
}

void ReadContext::Error(std::string_view message) const { _errors->Add(_file, _pointer, message); }

void ReadContext::WrongType(std::string_view expected, const nlohmann::json& found) const {
  Error("expected " + std::string(expected) + ", found " + Describe(found));
}

size_t ReadContext::ErrorCount() const { return _errors->Count(); }

std::string ReadContext::Describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    // Only binary and discarded values are left for the library's own type name.
    default:
      return std::string("a ") + value.type_name();
  }
}

Asset* ReadContext::FindAsset(const nlohmann::json& value) const {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) {
    WrongType("an asset id", value);
    return nullptr;
  }
  const std::string id = value.get<std::string>();
  // Without a database each id is reported as not found.
  Asset* found = _database ? _database->FindAsset(id) : nullptr;
  if (!found) Error("no asset \"" + id + "\"");
  return found;
}

SceneObject* ReadContext::FindObject(const std::string& id) const {
  if (!_scope) {
    Error("scene references are not allowed here");
    return nullptr;
  }
  SceneObject* found = _scope->Find(id);
  if (!found) Error("no object \"#" + id + "\"");
  return found;
}

SceneObject* ReadContext::ResolveObject(const nlohmann::json& value) const {
  if (value.is_null()) return nullptr;
  // rfind with position 0 can match only at the start, so this tests for a leading # without
  // searching the whole string.
  if (!value.is_string() || value.get<std::string>().rfind('#', 0) != 0) {
    WrongType("an object reference \"#id\"", value);
    return nullptr;
  }
  const std::string text = value.get<std::string>().substr(1);
  if (text.find('/') != std::string::npos) {
    Error("\"#" + text + "\" names a component; an object reference is \"#id\"");
    return nullptr;
  }
  return FindObject(text);
}

Component* ReadContext::ResolveComponent(const nlohmann::json& value, const std::function<bool(const Component&)>& fits,
                                         const std::string& expected) const {
  if (value.is_null()) return nullptr;
  if (!value.is_string() || value.get<std::string>().rfind('#', 0) != 0) {
    WrongType("a component reference \"#id\" or \"#id/Type\"", value);
    return nullptr;
  }
  const std::string text = value.get<std::string>().substr(1);
  const auto slash = text.find('/');
  // For "#door/Worker" the text is "door/Worker" and slash is 4, giving id "door" and type
  // "Worker". Without a slash, npos makes substr take the whole text as the id.
  const std::string id = text.substr(0, slash);
  const TypeInfo* type = nullptr;
  if (slash != std::string::npos) {
    const std::string typeName = text.substr(slash + 1);
    type = TypeRegistry::Instance().FindComponent(typeName);
    if (!type) {
      Error("unknown component type \"" + typeName + "\"");
      return nullptr;
    }
  }
  SceneObject* object = FindObject(id);
  if (!object) return nullptr;
  bool sawType = false;
  for (const auto& component : object->Components()) {
    // A component already marked for destruction is skipped, so a reference cannot bind to it.
    if (component->DestroyRequested()) continue;
    if (type && !type->IsComponent(*component)) continue;
    // Remembers that the named type was present, so the error can say whether it is missing or
    // just does not fit the field.
    sawType = true;
    if (fits(*component)) return component.get();
  }
  if (type && sawType) {
    Error("\"#" + text + "\" is not a " + expected);
  } else {
    Error("no " + (type ? type->Name() : expected) + " on \"#" + id + "\"");
  }
  return nullptr;
}

}  // namespace engine

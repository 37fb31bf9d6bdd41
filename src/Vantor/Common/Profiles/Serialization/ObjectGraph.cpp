/*
 * Creates the objects of a graph and finds members by name. Each New method appends a separately
 * allocated Object and returns a plain pointer to it, which stays valid when the vector grows
 * because only the owning unique_ptr moves.
 */
#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles::Serialization {

// Searches in order, so the first of several members with the same name wins.
const Member* Object::FindMember(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return &member;
  }
  return nullptr;
}

Object* ObjectGraph::NewString(std::string text) {
  auto& object = _objects.emplace_back(std::make_unique<Object>());
  object->kind = ObjectKind::String;
  object->text = std::move(text);
  return object.get();
}

Object* ObjectGraph::NewClass(std::string className, std::string library, bool valueType) {
  auto& object = _objects.emplace_back(std::make_unique<Object>());
  object->kind = ObjectKind::Class;
  object->className = std::move(className);
  object->library = std::move(library);
  object->valueType = valueType;
  return object.get();
}

Object* ObjectGraph::NewArray(MemberType elementType) {
  auto& object = _objects.emplace_back(std::make_unique<Object>());
  object->kind = ObjectKind::Array;
  object->elementType = std::move(elementType);
  return object.get();
}

// The kind keeps its default, Pending, and NrbfWriter throws on an object left that way.
Object* ObjectGraph::NewPending(std::int32_t id) {
  auto& object = _objects.emplace_back(std::make_unique<Object>());
  object->id = id;
  return object.get();
}

}  // namespace Vantor::Common::Profiles::Serialization

/*
 * Appends members to one class object in a graph, each with its name, declared type and value. The
 * order of the calls is the order of the members, and since each call returns the builder they can
 * be chained.
 */
#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"

namespace Vantor::Common::Profiles::Serialization {

ClassBuilder::ClassBuilder(ObjectGraph& graph, std::string fullClassName, std::string library, bool valueType)
    : _graph(graph), _object(graph.NewClass(std::move(fullClassName), std::move(library), valueType)) {}

ClassBuilder& ClassBuilder::Boolean(std::string name, bool value) {
  _object->members.push_back({std::move(name), MemberType::Primitive(PrimitiveType::Boolean), value});
  return *this;
}

ClassBuilder& ClassBuilder::Int32(std::string name, std::int32_t value) {
  _object->members.push_back({std::move(name), MemberType::Primitive(PrimitiveType::Int32), value});
  return *this;
}

ClassBuilder& ClassBuilder::Single(std::string name, float value) {
  _object->members.push_back({std::move(name), MemberType::Primitive(PrimitiveType::Single), value});
  return *this;
}

// Text becomes a separate string object in the graph and the member points to it. Without a value
// the member is still added, holding null, so a reader finds it present.
ClassBuilder& ClassBuilder::String(std::string name, const std::optional<std::string>& value) {
  Value held = value ? Value(_graph.NewString(*value)) : Value();
  _object->members.push_back({std::move(name), MemberType::String(), held});
  return *this;
}

ClassBuilder& ClassBuilder::Member(std::string name, MemberType type, Object* value) {
  Value held = value != nullptr ? Value(value) : Value();
  _object->members.push_back({std::move(name), std::move(type), held});
  return *this;
}

}  // namespace Vantor::Common::Profiles::Serialization

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles::Serialization {

// Appends typed members, in order, to a class object that is being written.
class ClassBuilder {
 public:
  ClassBuilder(ObjectGraph& graph, Object* object) : _graph(graph), _object(object) {}
  // Starts a new class object of `fullClassName` defined in `library` (empty for a system class).
  ClassBuilder(ObjectGraph& graph, std::string fullClassName, std::string library, bool valueType = false);

  ObjectGraph& Graph() const { return _graph; }
  Object* Result() const { return _object; }

  ClassBuilder& Boolean(std::string name, bool value);
  ClassBuilder& Int32(std::string name, std::int32_t value);
  ClassBuilder& Single(std::string name, float value);
  ClassBuilder& String(std::string name, const std::optional<std::string>& value);
  // An object member declared with `type` (null when `value` is null).
  ClassBuilder& Member(std::string name, MemberType type, Object* value);

 private:
  ObjectGraph& _graph;
  Object* _object;
};

}  // namespace Vantor::Common::Profiles::Serialization

#pragma once

#include <optional>
#include <string>

#include "engine/MethodArgument.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace engine {

// An argument in content: true/false, a whole number, a number or a string.
template <>
struct ValueCodec<MethodArgument> {
  static void Read(const nlohmann::json& json, MethodArgument& out, const ReadContext& where);
  static void Copy(const MethodArgument& from, MethodArgument& to, const CopyContext&) { to = from; }
  static std::string Kind() { return "bool, int, float or string"; }
};

namespace ui {

// An authored call: a method of a component of a scene object, resolved by name each time it is
// invoked, with an optional argument of its own:
//
//   {"target": "#options", "component": "Options", "method": "OnSoundChange"}
//   {"target": "#panel", "component": "SceneObject", "method": "SetActive", "argument": false}
//
// "component" is a registered component type (the first component of that type on the target), or
// "SceneObject" for the target object itself. A call without an argument of its own passes the
// raising event's value (a slider's value, a toggle's state, a field's text) to a method that
// takes one.
struct PersistentCall {
  Ref<SceneObject> target;
  std::string component;
  std::string method;
  MethodArgument argument;

  static void Describe(TypeDescription<PersistentCall>& d);

  // What is wrong with the call as authored, or nothing: an unknown type, an unknown method, or an
  // argument the method does not take. `dynamic` is what the raising event passes.
  std::optional<std::string> Check(ArgumentKind dynamic) const;
  // Calls the method. A problem (no target, no such component or method, an argument that does not
  // fit, an exception from the method) is logged as an error naming the call; false then.
  bool Invoke(const MethodArgument& dynamic = {}) const;
  // "Panel: SceneObject.SetActive(bool false)", for messages.
  std::string ToString() const;
};

}  // namespace ui
}  // namespace engine

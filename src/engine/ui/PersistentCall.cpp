/*
 * Turns an authored call, given as names, into a real method call through the type and method
 * registries. Check and Invoke share ResolveType and ArgumentProblem, so both judge names and
 * arguments by the same rules; Invoke also needs a live target and a matching component on it.
 * Nothing found is kept between calls, so each Invoke looks the names up again.
 */
#include "engine/ui/PersistentCall.h"

#include <typeindex>

#include "engine/Log.h"
#include "engine/MethodRegistry.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

void ValueCodec<MethodArgument>::Read(const nlohmann::json& json, MethodArgument& out, const ReadContext& where) {
  if (json.is_boolean()) {
    out = MethodArgument::Of(json.get<bool>());
  } else if (json.is_number_integer()) {
    // Integers must be tested before numbers in general, since is_number is true for both: 3 is
    // read as an int, 3.0 as a float.
    out = MethodArgument::Of(json.get<int>());
  } else if (json.is_number()) {
    out = MethodArgument::Of(json.get<float>());
  } else if (json.is_string()) {
    out = MethodArgument::Of(json.get<std::string>());
  } else if (json.is_null()) {
    // Null gives the same empty argument that a PersistentCall starts with.
    out = MethodArgument{};
  } else {
    where.WrongType("a bool, a number or a string", json);
  }
}

namespace ui {
namespace {
constexpr const char* kObjectType = "SceneObject";

struct Resolved {
  std::optional<std::type_index> type;
  std::string problem;
};

// Fills either the type or the problem, never both. The scene object itself is matched first, as
// it is not looked up among the components.
Resolved ResolveType(const std::string& component) {
  if (component == kObjectType) return {std::type_index(typeid(SceneObject)), {}};
  if (const TypeInfo* info = TypeRegistry::Instance().FindComponent(component)) return {info->Type(), {}};
  return {std::nullopt, "no component type \"" + component + "\""};
}

std::string Callable(std::type_index type) {
  std::string list;
  for (const std::string& name : MethodRegistry::Instance().Names(type)) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

// The argument the call passes, or a problem.
std::optional<std::string> ArgumentProblem(const PersistentCall& call, const MethodRegistry::Method& method,
                                           ArgumentKind dynamic) {
  const std::string where = call.component + "." + call.method;
  // An argument authored on the call decides alone; the event's kind is not looked at, even when
  // it would fit.
  if (call.argument.kind != ArgumentKind::None) {
    if (call.argument.Fits(method.parameter)) return std::nullopt;
    return where + " takes " + MethodArgument::KindName(method.parameter) + ", not " + call.argument.ToString();
  }
  // A method without a parameter can be raised by an event of any kind, as the event's value is
  // then not passed.
  if (method.parameter == ArgumentKind::None) return std::nullopt;
  // Only the kind of the event's value is known here, so an empty argument of that kind stands in
  // for it.
  MethodArgument probe;
  probe.kind = dynamic;
  if (probe.Fits(method.parameter)) return std::nullopt;
  return where + " takes " + MethodArgument::KindName(method.parameter) + "; give an \"argument\"";
}
}  // namespace

void PersistentCall::Describe(TypeDescription<PersistentCall>& d) {
  d.Field("target", &PersistentCall::target);
  d.Field("component", &PersistentCall::component);
  d.Field("method", &PersistentCall::method);
  d.Optional("argument", &PersistentCall::argument);
}

std::optional<std::string> PersistentCall::Check(ArgumentKind dynamic) const {
  Resolved type = ResolveType(component);
  if (!type.type) return type.problem;
  const MethodRegistry::Method* found = MethodRegistry::Instance().Find(*type.type, method);
  if (!found) return component + " has no callable method \"" + method + "\" (callable: " + Callable(*type.type) + ")";
  return ArgumentProblem(*this, *found, dynamic);
}

bool PersistentCall::Invoke(const MethodArgument& dynamic) const {
  auto fail = [this](const std::string& why) {
    Log::Error("call " + ToString() + ": " + why);
    return false;
  };
  SceneObject* object = target.Get();
  if (!object) return fail("the target is gone");
  Resolved type = ResolveType(component);
  if (!type.type) return fail(type.problem);
  const MethodRegistry::Method* found = MethodRegistry::Instance().Find(*type.type, method);
  if (!found) return fail(component + " has no callable method \"" + method + "\"");
  // Tested again on each call, because the kind that the event really passes is known only now.
  if (auto problem = ArgumentProblem(*this, *found, dynamic.kind)) return fail(*problem);
  Object* receiver = object;
  if (component != kObjectType) {
    // Not null here: ResolveType has just found the same name.
    const TypeInfo* info = TypeRegistry::Instance().FindComponent(component);
    receiver = nullptr;
    for (const auto& c : object->Components()) {
      // Components waiting for destruction are passed over, so a later live one can still receive
      // the call.
      if (!c->DestroyRequested() && info->IsComponent(*c)) {
        receiver = c.get();
        break;
      }
    }
    if (!receiver) return fail(object->Name() + " has no " + component);
  }
  // The call's own argument wins. The event's value is used only when there is none and the method
  // takes one: a slider's 0.5 reaches a float method, while a method without a parameter gets the
  // empty argument.
  const MethodArgument& passed =
      argument.kind != ArgumentKind::None || found->parameter == ArgumentKind::None ? argument : dynamic;
  // An exception from the method ends here as a logged error and does not reach the code that
  // raised the event.
  try {
    found->call(*receiver, passed);
  } catch (const std::exception& error) {
    return fail(error.what());
  } catch (...) {
    return fail("unknown error");
  }
  return true;
}

std::string PersistentCall::ToString() const {
  SceneObject* object = target.Get();
  std::string text = (object ? object->Name() : std::string("(none)")) + ": " + component + "." + method;
  if (argument.kind != ArgumentKind::None) text += "(" + argument.ToString() + ")";
  return text;
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_RECORD(engine::ui::PersistentCall, "PersistentCall")

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/Component.h"

namespace engine {

// What an authored call (a button's click, an animation event) hands to the method it names.
enum class MethodArgumentKind { None, Int, Float, String, Bool };
using MethodArgument = std::variant<std::monostate, int, float, std::string, bool>;

// One method of a component class that authored content may call by name.
struct MethodInfo {
  std::string name;
  MethodArgumentKind argument = MethodArgumentKind::None;
  const std::type_info* type = nullptr;  // the class that registered it
  std::function<bool(const Component&)> accepts;
  // Calls the method, converting the argument to the method's kind (see MethodRegistry::Invoke).
  std::function<void(Component&, const MethodArgument&)> invoke;
};

// The methods each component class registered for authored calls, looked up by name on a live
// component. Shared by animation events and UI callbacks.
class MethodRegistry {
 public:
  static void Add(MethodInfo info);
  // The method of that name registered by the component's class or one of its bases: a
  // registration by the exact class wins, otherwise the first one registered. Null when none.
  static const MethodInfo* Find(const Component& target, std::string_view name);
  // Calls the method; false when the class has no such method. An argument of another kind is
  // converted: numbers and bools into each other (bool is "not zero"), numbers into text; text
  // into a number or bool is not converted and the method gets 0 / false; no argument gives 0,
  // 0.0, "" or false. Exceptions of the method propagate to the caller.
  static bool Invoke(Component& target, std::string_view name, const MethodArgument& argument = {});
  // Every method the component accepts, in registration order.
  static std::vector<const MethodInfo*> MethodsOf(const Component& target);

  static int AsInt(const MethodArgument& argument);
  static float AsFloat(const MethodArgument& argument);
  static std::string AsString(const MethodArgument& argument);
  static bool AsBool(const MethodArgument& argument);
};

// Registration of a class's callable methods, once, at namespace scope in its .cpp:
//
//   ENGINE_REGISTER_METHOD(SpriteHighlightEffect, StartEffect)
//   [[maybe_unused]] const bool registered = engine::Methods<Door>::Register("Open", &Door::Open);
//
// Methods take no argument or one int, float, bool or string argument.
template <class T>
class Methods {
 public:
  static bool Register(std::string name, void (T::*method)()) {
    return Add(std::move(name), MethodArgumentKind::None,
               [method](T& t, const MethodArgument&) { (t.*method)(); });
  }
  static bool Register(std::string name, void (T::*method)(int)) {
    return Add(std::move(name), MethodArgumentKind::Int,
               [method](T& t, const MethodArgument& a) { (t.*method)(MethodRegistry::AsInt(a)); });
  }
  static bool Register(std::string name, void (T::*method)(float)) {
    return Add(std::move(name), MethodArgumentKind::Float,
               [method](T& t, const MethodArgument& a) { (t.*method)(MethodRegistry::AsFloat(a)); });
  }
  static bool Register(std::string name, void (T::*method)(bool)) {
    return Add(std::move(name), MethodArgumentKind::Bool,
               [method](T& t, const MethodArgument& a) { (t.*method)(MethodRegistry::AsBool(a)); });
  }
  static bool Register(std::string name, void (T::*method)(const std::string&)) {
    return Add(std::move(name), MethodArgumentKind::String,
               [method](T& t, const MethodArgument& a) { (t.*method)(MethodRegistry::AsString(a)); });
  }
  static bool Register(std::string name, void (T::*method)(std::string)) {
    return Add(std::move(name), MethodArgumentKind::String,
               [method](T& t, const MethodArgument& a) { (t.*method)(MethodRegistry::AsString(a)); });
  }

 private:
  template <class F>
  static bool Add(std::string name, MethodArgumentKind kind, F call) {
    static_assert(std::is_base_of_v<Component, T>, "callable methods belong to component classes");
    MethodInfo info;
    info.name = std::move(name);
    info.argument = kind;
    info.type = &typeid(T);
    info.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    info.invoke = [call](Component& c, const MethodArgument& a) { call(dynamic_cast<T&>(c), a); };
    MethodRegistry::Add(std::move(info));
    return true;
  }
};

}  // namespace engine

#define ENGINE_METHOD_JOIN2(a, b) a##b
#define ENGINE_METHOD_JOIN(a, b) ENGINE_METHOD_JOIN2(a, b)
#define ENGINE_REGISTER_METHOD(Type, Method)                                         \
  namespace {                                                                        \
  [[maybe_unused]] const bool ENGINE_METHOD_JOIN(engineMethodRegistered_, __COUNTER__) = \
      ::engine::Methods<Type>::Register(#Method, &Type::Method);                     \
  }

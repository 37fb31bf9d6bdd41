#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/MethodRegistry.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

namespace engine {

// Registers the methods of T that authored calls may name, once per class (usually from the class's
// .cpp with ENGINE_REGISTER_METHOD):
//
//   Methods<Options>::Register("OnSoundChange", &Options::OnSoundChange);   // void OnSoundChange(float)
//   Methods<Button>::Register("Press", &Button::Press);                     // void Press()
//
// A method takes nothing or one bool, int, float or string (by value or const reference); what it
// returns is dropped. Overloaded names need a cast to pick one. A behaviour class also reaches
// Behaviour's methods; other bases join with Inherit<B>() (a content description's Base<B>() does
// the same).
template <class T>
class Methods {
 public:
  template <class C, class R>
  static bool Register(std::string name, R (C::*method)()) {
    return Add<C>(std::move(name), ArgumentKind::None,
                  [method](T& target, const MethodArgument&) { (target.*method)(); });
  }
  template <class C, class R>
  static bool Register(std::string name, R (C::*method)() const) {
    return Add<C>(std::move(name), ArgumentKind::None,
                  [method](T& target, const MethodArgument&) { (target.*method)(); });
  }
  template <class C, class R, class A>
  static bool Register(std::string name, R (C::*method)(A)) {
    return Add<C>(std::move(name), ArgumentKindOf<A>(),
                  [method](T& target, const MethodArgument& a) { (target.*method)(Value<A>(a)); });
  }
  template <class C, class R, class A>
  static bool Register(std::string name, R (C::*method)(A) const) {
    return Add<C>(std::move(name), ArgumentKindOf<A>(),
                  [method](T& target, const MethodArgument& a) { (target.*method)(Value<A>(a)); });
  }

  template <class B>
  static void Inherit() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Inherit<B>() names a base class");
    MethodRegistry::Instance().AddBase(typeid(T), typeid(B));
  }

 private:
  template <class A>
  static std::remove_cvref_t<A> Value(const MethodArgument& a) {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, bool>) {
      return a.boolValue;
    } else if constexpr (std::is_same_v<V, int>) {
      return a.intValue;
    } else if constexpr (std::is_same_v<V, float>) {
      return a.AsFloat();
    } else {
      return a.stringValue;
    }
  }
  template <class C, class F>
  static bool Add(std::string name, ArgumentKind parameter, F call) {
    static_assert(std::is_base_of_v<C, T>, "the method belongs to another class");
    static_assert(std::is_base_of_v<Object, T>, "methods are registered for scene objects and components");
    if constexpr (std::is_base_of_v<Behaviour, T> && !std::is_same_v<Behaviour, T>) {
      MethodRegistry::Instance().AddBase(typeid(T), typeid(Behaviour));
    }
    MethodRegistry::Method method;
    method.name = std::move(name);
    method.parameter = parameter;
    method.call = [call](Object& target, const MethodArgument& argument) {
      auto* typed = dynamic_cast<T*>(&target);
      if (!typed) throw std::logic_error("the target is not a " + TypeNameOf<T>());
      call(*typed, argument);
    };
    return MethodRegistry::Instance().Add(typeid(T), TypeNameOf<T>(), std::move(method));
  }
};

}  // namespace engine

// Registers one callable method, at namespace scope in the class's own .cpp:
//   ENGINE_REGISTER_METHOD(Button, "Press", &Button::Press)
#define ENGINE_METHOD_JOIN2(a, b) a##b
#define ENGINE_METHOD_JOIN(a, b) ENGINE_METHOD_JOIN2(a, b)
#define ENGINE_REGISTER_METHOD(Type, name, method)                                               \
  namespace {                                                                                    \
  [[maybe_unused]] const bool ENGINE_METHOD_JOIN(engineMethodRegistered_, __COUNTER__) =         \
      ::engine::Methods<Type>::Register(name, method);                                           \
  }

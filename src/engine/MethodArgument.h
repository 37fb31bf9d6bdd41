#pragma once

#include <string>
#include <type_traits>

namespace engine {

// The kinds of value an authored call can pass to a method.
enum class ArgumentKind { None, Bool, Int, Float, String };

// One argument of an authored call (or of the event that raises it): nothing, a bool, a whole
// number, a float or a string.
struct MethodArgument {
  ArgumentKind kind = ArgumentKind::None;
  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;

  static MethodArgument Of(bool value);
  static MethodArgument Of(int value);
  static MethodArgument Of(float value);
  static MethodArgument Of(std::string value);

  // Whether a parameter of this kind takes the argument; a float parameter also takes a whole number.
  bool Fits(ArgumentKind parameter) const;
  // The argument as a value of the parameter's kind (Fits must hold).
  float AsFloat() const { return kind == ArgumentKind::Int ? static_cast<float>(intValue) : floatValue; }
  // "bool true", "float 0.5", "string \"Ann\"", "no argument".
  std::string ToString() const;
  static const char* KindName(ArgumentKind kind);
};

// The kind of a C++ parameter or event value type: bool, int, float or string.
template <class A>
constexpr ArgumentKind ArgumentKindOf() {
  using V = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<V, bool>) {
    return ArgumentKind::Bool;
  } else if constexpr (std::is_same_v<V, int>) {
    return ArgumentKind::Int;
  } else if constexpr (std::is_same_v<V, float>) {
    return ArgumentKind::Float;
  } else {
    static_assert(std::is_same_v<V, std::string>, "an authored call passes nothing or one bool, int, float or string");
    return ArgumentKind::String;
  }
}

}  // namespace engine

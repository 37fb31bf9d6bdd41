#pragma once

#include <string>

namespace engine {

template <class T>
class TypeDescription;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter of an animator controller, with its default value (the one kind that fits its type).
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;

  int hash = 0;  // Animator::StringToHash(name), set when loaded

  static void Describe(TypeDescription<AnimatorParameter>& d);
};

}  // namespace engine

/*
 * Builds arguments and describes them. Each Of sets kind and the one field that belongs to it,
 * leaving the others at their defaults, so kind decides which field means something.
 */
#include "engine/MethodArgument.h"

#include <sstream>
#include <utility>

namespace engine {

MethodArgument MethodArgument::Of(bool value) {
  MethodArgument a;
  a.kind = ArgumentKind::Bool;
  a.boolValue = value;
  return a;
}

MethodArgument MethodArgument::Of(int value) {
  MethodArgument a;
  a.kind = ArgumentKind::Int;
  a.intValue = value;
  return a;
}

MethodArgument MethodArgument::Of(float value) {
  MethodArgument a;
  a.kind = ArgumentKind::Float;
  a.floatValue = value;
  return a;
}

// Needs a real std::string from the caller: a plain literal would pick the bool overload, since
// pointer to bool is a standard conversion.
MethodArgument MethodArgument::Of(std::string value) {
  MethodArgument a;
  a.kind = ArgumentKind::String;
  a.stringValue = std::move(value);
  return a;
}

// Widening goes one way: an int 3 fits a float parameter, but a float 3.0 does not fit an int one,
// and a bool fits only a bool.
bool MethodArgument::Fits(ArgumentKind parameter) const {
  if (parameter == kind) return true;
  return parameter == ArgumentKind::Float && kind == ArgumentKind::Int;
}

std::string MethodArgument::ToString() const {
  std::ostringstream out;
  switch (kind) {
    case ArgumentKind::None: return "no argument";
    case ArgumentKind::Bool: return boolValue ? "bool true" : "bool false";
    case ArgumentKind::Int: out << "int " << intValue; break;
    // The stream's default of six significant digits applies: 0.1234567 shows as 0.123457.
    case ArgumentKind::Float: out << "float " << floatValue; break;
    case ArgumentKind::String: out << "string \"" << stringValue << "\""; break;
  }
  return out.str();
}

const char* MethodArgument::KindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None: return "nothing";
    case ArgumentKind::Bool: return "a bool";
    case ArgumentKind::Int: return "an int";
    case ArgumentKind::Float: return "a float";
    case ArgumentKind::String: return "a string";
  }
  return "nothing";
}

}  // namespace engine

#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a type ("Vantor::Game::Level::Level"), for logs and singleton object names.
std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
  return DemangledTypeName(typeid(T));
}

}  // namespace engine

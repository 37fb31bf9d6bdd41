/*
 * Maps each class to its callable methods and declared bases. A lookup goes depth first: the
 * class's own methods, then its bases in the order they were added, so a class's method hides a
 * base's of the same name. Registration comes from static initializers such as those at the end,
 * and duplicates are collected as problems instead of stopping the program.
 */
#include "engine/MethodRegistry.h"

#include <algorithm>

#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/TypeName.h"

namespace engine {

MethodRegistry& MethodRegistry::Instance() {
  // Created on first use, because registrations in other files may run before this file's own
  // statics.
  static MethodRegistry registry;
  return registry;
}

bool MethodRegistry::Add(std::type_index type, const std::string& typeName, Method method) {
  auto& methods = _methods[type];
  for (const Method& m : methods) {
    if (m.name == method.name) {
      _problems.push_back(typeName + ": the method \"" + method.name + "\" is registered twice");
      return false;
    }
  }
  // Growing this vector can move its elements, so a pointer from Find may dangle once the same
  // class registers another method; register first, then look up.
  methods.push_back(std::move(method));
  return true;
}

void MethodRegistry::AddBase(std::type_index type, std::type_index base) {
  if (type == base) return;
  auto& bases = _bases[type];
  // Methods<T> adds Behaviour again with every method a behaviour registers, so repeats are
  // dropped here.
  if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
}

const MethodRegistry::Method* MethodRegistry::Find(std::type_index type, std::string_view name) const {
  std::set<std::type_index> seen;
  return FindIn(type, name, seen);
}

const MethodRegistry::Method* MethodRegistry::FindIn(std::type_index type, std::string_view name,
                                                     std::set<std::type_index>& seen) const {
  // A base reached by two routes is searched once, and a cycle of bases ends here instead of
  // recursing forever.
  if (!seen.insert(type).second) return nullptr;
  if (auto it = _methods.find(type); it != _methods.end()) {
    for (const Method& m : it->second) {
      if (m.name == name) return &m;
    }
  }
  if (auto it = _bases.find(type); it != _bases.end()) {
    for (std::type_index base : it->second) {
      if (const Method* found = FindIn(base, name, seen)) return found;
    }
  }
  return nullptr;
}

std::vector<std::string> MethodRegistry::Names(std::type_index type) const {
  // The set both sorts the names and merges one registered in a class and again in its base.
  std::set<std::string> names;
  std::set<std::type_index> seen;
  CollectNames(type, names, seen);
  return {names.begin(), names.end()};
}

void MethodRegistry::CollectNames(std::type_index type, std::set<std::string>& names,
                                  std::set<std::type_index>& seen) const {
  if (!seen.insert(type).second) return;
  if (auto it = _methods.find(type); it != _methods.end()) {
    for (const Method& m : it->second) names.insert(m.name);
  }
  if (auto it = _bases.find(type); it != _bases.end()) {
    for (std::type_index base : it->second) CollectNames(base, names, seen);
  }
}

// What every scene object and behaviour offers.
ENGINE_REGISTER_METHOD(SceneObject, "SetActive", &SceneObject::SetActive)
ENGINE_REGISTER_METHOD(Behaviour, "SetEnabled", &Behaviour::SetEnabled)

}  // namespace engine

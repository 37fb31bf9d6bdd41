#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/MethodArgument.h"

namespace engine {

class Object;

// The methods of each class that authored calls (UI events, animation events) may name. A class
// registers its callable methods once, through Methods<T> (Methods.h); a lookup by class finds
// the class's own methods, then those of its bases as declared (content descriptions declare them
// with Base<B>(), behaviours have Behaviour's).
class MethodRegistry {
 public:
  struct Method {
    std::string name;
    ArgumentKind parameter = ArgumentKind::None;
    // Calls the method on `target`, which is an object of the registering class; the argument
    // fits the parameter.
    std::function<void(Object& target, const MethodArgument& argument)> call;
  };

  static MethodRegistry& Instance();

  // False, and a problem is kept, when the class already has a method of that name. `typeName`
  // names the class in that problem.
  bool Add(std::type_index type, const std::string& typeName, Method method);
  void AddBase(std::type_index type, std::type_index base);

  const Method* Find(std::type_index type, std::string_view name) const;
  // The names callable on the class, sorted (for messages).
  std::vector<std::string> Names(std::type_index type) const;
  const std::vector<std::string>& Problems() const { return _problems; }

 private:
  MethodRegistry() = default;
  const Method* FindIn(std::type_index type, std::string_view name, std::set<std::type_index>& seen) const;
  void CollectNames(std::type_index type, std::set<std::string>& names, std::set<std::type_index>& seen) const;

  std::map<std::type_index, std::vector<Method>> _methods;
  std::map<std::type_index, std::vector<std::type_index>> _bases;
  std::vector<std::string> _problems;
};

}  // namespace engine

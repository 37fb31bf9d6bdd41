#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class SceneObject;

// The objects of one scene file or one template copy by their authored ids, for "#id" references.
// Each template copy has its own scope, so two copies of a template never see each other's ids.
class ObjectScope {
 public:
  // False when the id is taken already.
  bool Add(const std::string& id, SceneObject& object, std::string where) {
    return _entries.emplace(id, Entry{&object, std::move(where)}).second;
  }
  SceneObject* Find(const std::string& id) const {
    auto it = _entries.find(id);
    return it == _entries.end() ? nullptr : it->second.object;
  }
  // The file and pointer where the id was defined.
  const std::string& Where(const std::string& id) const { return _entries.at(id).where; }

 private:
  struct Entry {
    SceneObject* object;
    std::string where;
  };
  std::unordered_map<std::string, Entry> _entries;
};

}  // namespace engine

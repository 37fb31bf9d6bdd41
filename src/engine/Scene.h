#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: its name and its root objects in order. The world keeps one extra scene for the
// objects that survive scene loads.
class Scene {
 public:
  explicit Scene(std::string name, bool surviving = false) : _name(std::move(name)), _surviving(surviving) {}

  const std::string& Name() const { return _name; }
  bool IsSurviving() const { return _surviving; }
  const std::vector<SceneObject*>& Roots() const { return _roots; }

 private:
  friend class World;
  friend class SceneObject;
  std::string _name;
  bool _surviving;
  std::vector<SceneObject*> _roots;
};

}  // namespace engine

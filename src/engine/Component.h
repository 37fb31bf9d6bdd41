#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

class SceneObject;
class Transform;

// Anything attached to a scene object. The object owns its components.
class Component : public Object {
 public:
  ~Component() override;

  SceneObject& GetSceneObject() const { return *_owner; }
  Transform& GetTransform() const;
  // The class name, demangled, for logs and reports.
  std::string TypeName() const;

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* _owner = nullptr;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace testsupport {

// Finding the objects of a running world by name, for tests.

// The object of that name, active or not (one already being destroyed does not count).
inline engine::SceneObject* FindAny(const engine::World& world, const std::string& name) {
  for (const auto& object : world.Objects()) {
    if (object->Name() == name && !object->DestroyRequested()) return object.get();
  }
  return nullptr;
}

// The component on the object of that name, active or not; none when there is no such object.
template <class T>
T* ComponentOnAny(const engine::World& world, const std::string& name) {
  engine::SceneObject* object = FindAny(world, name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The component on the object the world finds under that name (World::Find); none when it finds none.
template <class T>
T* ComponentOnFound(const engine::World& world, const std::string& name) {
  engine::SceneObject* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace testsupport

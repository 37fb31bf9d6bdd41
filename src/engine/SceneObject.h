#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
class World;

// A node of a scene: name, engine tag, active flag, transform and an ordered list of components.
// Scenes own objects; objects own components. Create objects through World::CreateObject.
class SceneObject : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Activating runs OnCreated/OnEnabled below it; deactivating runs OnDisabled and ends the
  // routines hosted below it.
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  World& GetWorld() const { return _world; }
  Scene* GetScene() const;
  // Keeps the object (its root, in fact) alive across scene switches.
  void SetSurviveSceneLoads();
  bool SurvivesSceneLoads() const;

  // Adds a component; OnCreated then OnEnabled run at once when the object is active (unless the
  // world is building a scene or a template copy, which calls them when the build is whole).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (c->DestroyRequested()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components) {
      if (c->DestroyRequested()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  // This object first, then its children depth-first; inactive objects only when asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.Children()) {
      if (auto* t = child->GetSceneObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  // The same, appended to `found`: a caller that asks often keeps one list and saves the allocation.
  template <class T>
  void AppendComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
    CollectInChildren<T>(found, includeInactive);
  }
  // This object first, then up through its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent()) {
      if (auto* c = t->GetSceneObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // Depth-first search of the hierarchy below this object by name (this object excluded).
  SceneObject* FindChild(const std::string& name) const;

  // Creation order among all objects of the world.
  long long CreationIndex() const { return _creationIndex; }

 private:
  friend class World;
  friend class Transform;
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components) {
      if (c->DestroyRequested()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    for (Transform* child : _transform.Children()) {
      child->GetSceneObject().CollectInChildren<T>(found, includeInactive);
    }
  }
  void OnParentChanged();
  int RootIndex() const;

  World& _world;
  std::string _name;
  std::string _tag = "Untagged";
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  Scene* _scene = nullptr;  // set on roots; children take their root's scene
  long long _creationIndex = 0;
};

}  // namespace engine

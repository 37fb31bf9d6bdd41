/*
 * Maintains an object's components and its place among the scene roots. Only a root carries a
 * scene pointer, so scene queries climb to the top of the hierarchy first. That pointer and the
 * scene's list of roots must change together, whether through a new parent or through a move to
 * the surviving scene.
 */
#include "engine/SceneObject.h"

#include "engine/HierarchyStamp.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
  // Components go in reverse order of addition, as they were built on one another.
  while (!_components.empty()) _components.pop_back();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  _world.OnActiveChanged(*this);
}

Scene* SceneObject::GetScene() const {
  const Transform* t = &_transform;
  while (t->Parent()) t = t->Parent();
  return t->GetSceneObject()._scene;
}

void SceneObject::SetSurviveSceneLoads() {
  Transform* t = &_transform;
  while (t->Parent()) t = t->Parent();
  SceneObject& root = t->GetSceneObject();
  Scene& surviving = _world.SurvivingScene();
  // Moving twice would list the root twice.
  if (root._scene == &surviving) return;
  if (root._scene) std::erase(root._scene->_roots, &root);
  root._scene = &surviving;
  surviving._roots.push_back(&root);
}

bool SceneObject::SurvivesSceneLoads() const {
  Scene* scene = GetScene();
  return scene && scene->IsSurviving();
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the list holds the component before the world is told of it.
  raw->_owner = this;
  _components.push_back(std::move(component));
  HierarchyStamp::Bump();
  _world.OnComponentAttached(*this, *raw);
  return raw;
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
  for (Transform* child : _transform.Children()) {
    SceneObject& c = child->GetSceneObject();
    if (c.Name() == name) return &c;
    // A match deep below the first child wins over a second child of that name.
    if (SceneObject* deeper = c.FindChild(name)) return deeper;
  }
  return nullptr;
}

void SceneObject::OnParentChanged() {
  if (_transform.Parent()) {
    if (_scene) std::erase(_scene->_roots, this);
    // An object that later loses its parent joins the active scene, not the one its old parent
    // belonged to.
    _scene = nullptr;
  } else if (!_scene) {
    _scene = &_world.ActiveScene();
    _scene->_roots.push_back(this);
  }
  _world.OnActiveChanged(*this);
}

int SceneObject::RootIndex() const {
  if (!_scene) return 0;
  auto it = std::find(_scene->_roots.begin(), _scene->_roots.end(), this);
  return static_cast<int>(it - _scene->_roots.begin());
}

}  // namespace engine

/*
 * Keeps one program-wide list of float properties, each a key with a getter and a setter that take
 * a scene object, and adds the transform and active entries during static initialisation. Other
 * classes add theirs through the Register template, which ends in Add. Controllers look keys up
 * with Find and keep the pointer, which works because entries are added but not removed.
 */
#include "engine/animation/AnimatedProperties.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace engine {
namespace {
// Built on first use, so registrations work whatever order the static initialisers of different
// source files run in. A deque's push_back leaves references to its elements valid, which the
// pointers from Find need.
std::deque<AnimatedProperty>& Entries() {
  static std::deque<AnimatedProperty> entries;
  return entries;
}

template <float Vector3::*Axis>
bool RegisterAxis(const std::string& key, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
  return AnimatedProperties::Register<Transform>(
      key, [get](const Transform& t) { return (t.*get)().*Axis; },
      [get, set](Transform& t, float value) {
        // The setter takes a whole vector, so the other axes are read and written back unchanged.
        Vector3 v = (t.*get)();
        v.*Axis = value;
        (t.*set)(v);
      });
}

[[maybe_unused]] const bool kEngineProperties = [] {
  RegisterAxis<&Vector3::x>("Transform.localPosition.x", &Transform::LocalPosition, &Transform::SetLocalPosition);
  RegisterAxis<&Vector3::y>("Transform.localPosition.y", &Transform::LocalPosition, &Transform::SetLocalPosition);
  RegisterAxis<&Vector3::z>("Transform.localPosition.z", &Transform::LocalPosition, &Transform::SetLocalPosition);
  RegisterAxis<&Vector3::x>("Transform.localScale.x", &Transform::LocalScale, &Transform::SetLocalScale);
  RegisterAxis<&Vector3::y>("Transform.localScale.y", &Transform::LocalScale, &Transform::SetLocalScale);
  RegisterAxis<&Vector3::z>("Transform.localScale.z", &Transform::LocalScale, &Transform::SetLocalScale);
  AnimatedProperties::Register<Transform>(
      "Transform.localRotation", [](const Transform& t) { return t.LocalRotation(); },
      [](Transform& t, float degrees) { t.SetLocalRotation(degrees); });
  AnimatedProperties::Register<SceneObject>(
      "SceneObject.active", [](const SceneObject& o) { return o.ActiveSelf() ? 1.0f : 0.0f; },
      [](SceneObject& o, float active) { o.SetActive(active != 0.0f); });
  return true;
}();
}  // namespace

bool AnimatedProperties::Add(AnimatedProperty property) {
  // During static initialisation nothing can catch this, so a duplicate key ends the program at
  // start.
  if (Find(property.key)) throw std::logic_error("the animated property \"" + property.key + "\" is registered twice");
  Entries().push_back(std::move(property));
  return true;
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view key) {
  for (const AnimatedProperty& p : Entries()) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

std::vector<std::string> AnimatedProperties::Keys() {
  std::vector<std::string> keys;
  for (const AnimatedProperty& p : Entries()) keys.push_back(p.key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace engine

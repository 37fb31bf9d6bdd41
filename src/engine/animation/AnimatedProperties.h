#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

// A float of a scene object that animator states may key, found by key ("Transform.localPosition.x",
// "SpriteRenderer.color.a"). `get` and `set` return false when the object has nothing of the class.
struct AnimatedProperty {
  std::string key;
  std::function<bool(SceneObject&, float&)> get;
  std::function<bool(SceneObject&, float)> set;
};

// The registry of animated floats. Keys are "<Class>.<property>"; each class registers its own
// once, at namespace scope in its .cpp:
//
//   [[maybe_unused]] const bool registered = engine::AnimatedProperties::Register<SpriteRenderer>(
//       "SpriteRenderer.color.a", [](const SpriteRenderer& r) { return r.GetColor().a; },
//       [](SpriteRenderer& r, float a) { Color c = r.GetColor(); c.a = a; r.SetColor(c); });
//
// The class is a component class (the first of that class on the object is used), Transform or
// SceneObject. The engine registers "Transform.localPosition.x|y|z", "Transform.localScale.x|y|z",
// "Transform.localRotation" and "SceneObject.active" (not zero is active).
class AnimatedProperties {
 public:
  template <class C>
  static bool Register(std::string key, std::function<float(const C&)> get, std::function<void(C&, float)> set) {
    AnimatedProperty property;
    property.key = std::move(key);
    property.get = [get](SceneObject& object, float& value) {
      C* target = Resolve<C>(object);
      if (!target) return false;
      value = get(*target);
      return true;
    };
    property.set = [set](SceneObject& object, float value) {
      C* target = Resolve<C>(object);
      if (!target) return false;
      set(*target, value);
      return true;
    };
    return Add(std::move(property));
  }

  // Null when nothing registered the key.
  static const AnimatedProperty* Find(std::string_view key);
  static std::vector<std::string> Keys();

 private:
  static bool Add(AnimatedProperty property);
  template <class C>
  static C* Resolve(SceneObject& object) {
    if constexpr (std::is_same_v<C, SceneObject>) {
      return &object;
    } else if constexpr (std::is_same_v<C, Transform>) {
      return &object.GetTransform();
    } else {
      return object.GetComponent<C>();
    }
  }
};

}  // namespace engine

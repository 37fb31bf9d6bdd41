#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Hazards {

// A portal (a trigger zone): the first portal a unit touches takes it in, the next one it touches,
// whichever that is, lets it out. The portal's effect (a scene object shown afresh) plays at each
// touch.
class Portal : public engine::Behaviour {
 public:
  // Authored fields: particle (optional).
  static void Describe(engine::TypeDescription<Portal>& d);

  void OnTriggerEnter(engine::Collider2D& other) override;

  engine::Ref<engine::SceneObject> particle;
};

}  // namespace Level::Hazards

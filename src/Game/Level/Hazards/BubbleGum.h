#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Collider2D;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Level::Hazards {

// A patch of bubble gum (a trigger zone): units that can be slowed stick in it while they cross.
class BubbleGum : public engine::Behaviour {
 public:
  // No authored fields.
  static void Describe(engine::TypeDescription<BubbleGum>& d);

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
};

}  // namespace Level::Hazards

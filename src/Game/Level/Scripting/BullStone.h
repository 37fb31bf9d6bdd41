#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// A stone that a charging bull breaks: a collider tagged "Bull" entering its zone sets its own
// level object to "Final".
class BullStone : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<BullStone>&) {}
  void OnTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace Level::Scripting

#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Level::Creatures {

// Marks goods a mouse may eat. The goods are fetched by workers, so the object also carries a
// WorkComponent; loading checks that it does.
class MouseTarget : public engine::Behaviour {
 public:
  // No authored fields.
  static void Describe(engine::TypeDescription<MouseTarget>& d);
};

}  // namespace Level::Creatures

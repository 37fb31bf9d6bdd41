#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Level::Creatures {

// Marks the waypoint at which the chess pawn attacks.
class PawnsTarget : public engine::Behaviour {
 public:
  // No authored fields.
  static void Describe(engine::TypeDescription<PawnsTarget>& d);
};

}  // namespace Level::Creatures

#pragma once

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Meta {

// The spot a puzzle piece snaps to: the piece makes one from its place template at the position the
// piece was authored at, and this marks it among the board's objects. It has no behaviour of its own.
class PiecePlace : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<PiecePlace>& d);
};

}  // namespace Meta

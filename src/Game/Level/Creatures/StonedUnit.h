#pragma once

#include "engine/Behaviour.h"
#include "engine/Callbacks.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Level::Creatures {

// The stone a petrified unit left. When it is taken away during the level (the unit freed), the
// idle-workers view counts its workers again.
class StonedUnit : public engine::Behaviour {
 public:
  static engine::Callbacks<> UnstonedHandler;

  // No authored fields.
  static void Describe(engine::TypeDescription<StonedUnit>& d);

  void OnDestroyed() override;
};

}  // namespace Level::Creatures

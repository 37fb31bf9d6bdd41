#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// A blocker that light dissolves: when a collider tagged "Light" enters its zone, its own level
// object takes the unblocked state.
class DarkBlocker : public engine::Behaviour {
 public:
  // Authored fields: UnBlockedState.
  static void Describe(engine::TypeDescription<DarkBlocker>& d);

  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  std::string UnBlockedState;
};

}  // namespace Level::Scripting

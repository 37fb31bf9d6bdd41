#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Main {

// Brings the listener's master volume back to full each time it is enabled: the level's pause menu
// silences the game, and a window opened from it (the options) sounds again.
class SoundEnable : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<SoundEnable>& d);

  void OnEnabled() override;
};

}  // namespace Main

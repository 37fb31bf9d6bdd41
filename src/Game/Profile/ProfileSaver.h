#pragma once

#include "engine/Behaviour.h"

namespace Profile {

// Lets a scene save the player: its SaveProfile is bound to scene events in the authored data.
class ProfileSaver : public engine::Behaviour {
 public:
  // Saves the active profile by activating the same player again.
  void SaveProfile();
};

}  // namespace Profile

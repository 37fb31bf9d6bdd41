#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// Shown only on one difficulty of the active player (or, with isRevert, only on the others):
// decided once, when the level starts.
class HardModeObject : public engine::Behaviour {
 public:
  enum class Difficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

  // Authored fields: difficulty, isRevert.
  static void Describe(engine::TypeDescription<HardModeObject>& d);

  void OnFirstFrame() override;

 private:
  Difficulty difficulty = Difficulty::Hard;
  bool isRevert = false;
};

}  // namespace Level::Scripting

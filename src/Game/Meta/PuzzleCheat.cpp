/*
 * Holds the puzzle cheat as one in-memory flag shared by all callers.
 */
#include "Game/Meta/PuzzleCheat.h"

#include "Vantor/Common/Cheats.h"

namespace Meta {

namespace {
bool& PuzzleCheatSwitch() {
  static bool on = false;
  return on;
}
}  // namespace

bool PuzzleCheat::On() { return ::Vantor::Common::Cheats::Enabled() && PuzzleCheatSwitch(); }

bool PuzzleCheat::Toggle() {
  if (!::Vantor::Common::Cheats::Enabled()) return false;
  PuzzleCheatSwitch() = !PuzzleCheatSwitch();
  return PuzzleCheatSwitch();
}

// The flag is stored even while cheats are disabled, but On still answers false then.
void PuzzleCheat::SetOn(bool on) { PuzzleCheatSwitch() = on; }

}  // namespace Meta

#pragma once

namespace Meta {

// The testers' switch that shows every puzzle piece as if its level had been won with three stars.
// It can be on only while the game's cheats are enabled (the cheat marker file at start-up); it is
// never stored, so every run starts with it off.
class PuzzleCheat {
 public:
  // The key that flips it on the puzzle board.
  static constexpr const char* ToggleKey = "U";

  static bool On();
  // Flips it; ignored, and false, while cheats are disabled.
  static bool Toggle();
  static void SetOn(bool on);
};

}  // namespace Meta

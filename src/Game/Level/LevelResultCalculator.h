#pragma once

namespace Level {

class KestraLevelConfig;

// The star result of a level run, by the player's difficulty:
//   easy:   0 stars for any finite star times;
//   normal: 5 below the developer's time, else 3 less one for each of the three-, two- and one-star
//           times that the run is over;
//   hard:   5 below the developer's time, 4 below the four-star time, else 0.
// Comparisons are strict: finishing exactly on a time keeps its star.
class LevelResultCalculator {
 public:
  // The stars for the level's current time under the active player's difficulty, recorded in the
  // player's result for the active scene (complete; the stored stars only ever rise) and saved.
  // 0 without a running game level.
  static int CalculateStarsCount();

  // The table above for one run.
  static int StarsCount(int gameMode, float levelTime, const KestraLevelConfig& config);
};

}  // namespace Level

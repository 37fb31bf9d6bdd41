#include "Game/Level/LevelResultCalculator.h"

#include <limits>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/LevelSceneSwitch.h"
#include "Game/Profile/KestraPlayerProfile.h"

namespace Level {

using ::Profile::KestraPlayerProfile;

namespace {
constexpr int kEasy = 0;
constexpr int kHard = 2;
}  // namespace

int LevelResultCalculator::StarsCount(int gameMode, float levelTime, const KestraLevelConfig& config) {
  // Easy runs are timed as the largest finite float: no finite star time is met.
  const float t = gameMode == kEasy ? std::numeric_limits<float>::max() : levelTime;
  if (gameMode == kHard) {
    if (t < config.DeveloperTime()) return 5;
    if (t < config.FourStarsTime()) return 4;
    return 0;
  }
  if (t < config.DeveloperTime()) return 5;
  int stars = 3;
  if (t > config.ThreeStarsTime()) --stars;
  if (t > config.TwoStarsTime()) --stars;
  if (t > config.OneStarTime()) --stars;
  return stars;
}

int LevelResultCalculator::CalculateStarsCount() {
  KestraLevel* level = KestraLevel::ExistingInstance();
  const KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  if (!config) return 0;
  const int stars = StarsCount(ActiveGameMode(), level->CurrentLevelTime(), *config);
  KestraPlayerProfile* player = ActivePlayer();
  if (!player) return stars;
  ::Profile::LevelResult& result = player->GetLevelResult(ActiveSceneName());
  result.SetComplete(true);
  if (result.StarsCount() < stars) result.SetStarsCount(stars);
  // Saved at once, so that the result outlives a crash on the way to the map.
  SaveActivePlayer();
  return stars;
}

}  // namespace Level

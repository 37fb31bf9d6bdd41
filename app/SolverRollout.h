#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "Game/Level/Autoplay/AutoplayDecisions.h"
#include "engine/World.h"

namespace kestra {

// One headless play of a level by the autoplay bot, through the pointer as always, with its
// decisions between orders taken from a script (Level::Autoplay::AutoplayDecisions). Each play runs
// in a world of its own, from the same seed and a fresh player in a folder of its own, so that the
// same script always gives the same play.
class SolverRollout {
 public:
  static constexpr float NotWon = std::numeric_limits<float>::infinity();

  // A task queued during the play: by the bot's click, or by the level itself.
  struct QueuedTask {
    std::string object;
    std::string task;
    float levelTime = 0.0f;
  };

  struct Result {
    // The level clock at the win; NotWon when the level was not won (or the play was cut).
    float levelTime = NotWon;
    int stars = 0;
    bool cut = false;  // stopped once the clock passed the cut-off
    std::vector<std::size_t> script;
    std::vector<std::size_t> offered;  // orders offered at each decision
    std::vector<QueuedTask> given;
    long long frames = 0;
    // The level's stored times, as its configuration holds them.
    float developerTime = 0.0f;
    float threeStarsTime = 0.0f;
    float twoStarsTime = 0.0f;
    float oneStarTime = 0.0f;
  };

  // `loader` builds the scenes (the content outlives the rollouts); the players of each play are
  // made under `scratch`, which must be a folder of the caller's own.
  SolverRollout(engine::SceneLoader& loader, std::string scene, std::uint32_t seed, std::filesystem::path scratch);

  // Plays the level once. A play whose level clock passes `cutOff` stops there: it cannot beat it.
  Result Play(const std::vector<std::size_t>& script, float cutOff = NotWon);

  int Plays() const { return _plays; }
  long long Frames() const { return _frames; }

 private:
  engine::SceneLoader& _loader;
  std::string _scene;
  std::uint32_t _seed;
  std::filesystem::path _scratch;
  int _plays = 0;
  long long _frames = 0;
};

}  // namespace kestra

#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace Level {

// The game level's figure in the headless run report: stars, the count of the last scoring of
// the level (null while it has not been scored). Nothing is written when no game level runs.
class GameLevelReport {
 public:
  static void Write(engine::World& world, nlohmann::json& report);
};

}  // namespace Level

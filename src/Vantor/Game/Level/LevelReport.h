#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace Vantor::Game::Level {

// The level's figures in the headless run report: levelTime, started, paused, complete, resources
// ({name, count, limit} per stock record) and objects ({id, name, state, tags} per enabled level
// object, id being its scene object's instance id). Nothing is written when no level runs.
class LevelReport {
 public:
  static void Write(engine::World& world, nlohmann::json& report);
};

}  // namespace Vantor::Game::Level

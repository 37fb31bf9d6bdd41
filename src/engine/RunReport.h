#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class World;

// The JSON report of a headless run. The engine writes the scene, the frame count and the scene
// objects; higher layers add their own keys (the level's figures) as sections.
class RunReport {
 public:
  using Section = std::function<void(World& world, nlohmann::json& report)>;

  static void AddSection(const std::string& name, Section section);
  static nlohmann::json Build(World& world);
};

}  // namespace engine

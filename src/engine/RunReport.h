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
  // The report without what differs from run to run of the same input: the frame times (frames per
  // second and every "...Ms" figure of "frameTimes"). The counts stay.
  static nlohmann::json DeterministicPart(nlohmann::json report);
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/level/LevelTestWorld.h"
#include "support/tasks/TaskOrderer.h"

namespace taskstest {

// Content for task-loop tests: the records and templates of the tasks fixture (resources Wood,
// Stone, Porter; the worker unit "units/Worker"; the sites; the worker-cycle triggers) plus the
// test's own records, templates and scene objects.
inline leveltest::LevelContent TaskContent(const std::string& objects, const std::string& extraAssets = "[]",
                                           const std::string& extraTemplates = "[]") {
  const std::filesystem::path fixture = std::filesystem::path(KESTRA_FIXTURES_DIR) / "tasks";
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, true, true);
  };
  nlohmann::json assets = nlohmann::json::array();
  for (const char* name : {"resources.json", "tasks.json", "triggers.json"}) {
    const nlohmann::json file = read(fixture / "assets" / name);
    for (const auto& asset : file["assets"]) assets.push_back(asset);
  }
  for (const auto& asset : nlohmann::json::parse(extraAssets, nullptr, true, true)) assets.push_back(asset);
  nlohmann::json templates = nlohmann::json::array();
  for (const char* name : {"worker.json", "sites.json"}) {
    const nlohmann::json file = read(fixture / "templates" / name);
    for (const auto& entry : file["templates"]) templates.push_back(entry);
  }
  for (const auto& entry : nlohmann::json::parse(extraTemplates, nullptr, true, true)) templates.push_back(entry);
  leveltest::LevelContent content;
  content.assets = assets.dump();
  content.templates = templates.dump();
  content.objects = objects;
  content.tags = R"(["Main Base", "Camp"])";
  return content;
}

}  // namespace taskstest

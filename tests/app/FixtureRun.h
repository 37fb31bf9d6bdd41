#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "GameRun.h"
#include "engine/Files.h"

// Ten headless frames of a fixture's scene "Fixture" with its input script; the run report, or null
// when the run fails. With a profiles folder the player's files go there.
inline nlohmann::json RunFixture(const std::filesystem::path& fixture, const std::filesystem::path& folder,
                                 const std::string& profiles) {
  kestra::RunOptions options;
  options.headless = true;
  options.content = fixture.string();
  options.profiles = profiles;
  options.scene = "Fixture";
  options.input = (fixture / "input.json").string();
  options.frames = 10;
  options.seed = 1;
  options.report = (folder / "report.json").string();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  auto text = engine::Files::ReadAll(folder / "report.json");
  return text ? nlohmann::json::parse(*text) : nlohmann::json(nullptr);
}

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "RunOptions.h"

namespace testsupport {

// A run of the game on the drawing fixture's content, writing its report beside the given file.
inline kestra::RunOptions DrawingFixtureRunOptions(const std::filesystem::path& reportFolder) {
  kestra::RunOptions options;
  options.content = std::string(KESTRA_FIXTURES_DIR) + "/render/content";
  options.report = (reportFolder / "report.json").string();
  return options;
}

// The frame figures of a run's report: present, counting the frames run, with a positive rate and
// every named spread's 99th percentile at or above its median.
inline void ReadFrameTimes(const std::filesystem::path& reportFile, long long frames,
                           std::initializer_list<const char*> spreads, nlohmann::json& report) {
  std::ifstream file(reportFile);
  ASSERT_TRUE(file.good());
  report = nlohmann::json::parse(file);
  ASSERT_TRUE(report.contains("frameTimes")) << report.dump();
  const nlohmann::json& figures = report["frameTimes"];
  EXPECT_EQ(figures["frames"], frames);
  EXPECT_GT(figures["fps"].get<double>(), 0.0);
  for (const char* spread : spreads) {
    ASSERT_TRUE(figures.contains(spread)) << spread;
    EXPECT_GE(figures[spread]["p99"].get<double>(), figures[spread]["median"].get<double>()) << spread;
  }
}

}  // namespace testsupport

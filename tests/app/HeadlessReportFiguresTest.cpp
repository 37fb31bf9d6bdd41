// The headless report carries the figures of the diagnostics overlay, so that runs can be compared.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameRun.h"
#include "support/TempFolder.h"

namespace {

TEST(HeadlessReportFiguresTest, AHeadlessRunReportsTheOverlaysFigures) {
  testsupport::TempFolder folder;
  kestra::RunOptions options;
  options.content = std::string(KESTRA_FIXTURES_DIR) + "/render/content";
  options.headless = true;
  options.frames = 12;
  options.profiles = (folder.Path() / "profiles").string();
  options.report = (folder.Path() / "report.json").string();
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  std::ifstream file(folder.Path() / "report.json");
  ASSERT_TRUE(file.good());
  const nlohmann::json report = nlohmann::json::parse(file);
  ASSERT_TRUE(report.contains("frameTimes")) << report.dump();
  const nlohmann::json& figures = report["frameTimes"];
  EXPECT_EQ(figures["frames"], 12);
  EXPECT_GT(figures["fps"].get<double>(), 0.0);
  for (const char* spread : {"logicMs", "drawMs", "presentMs", "frameMs", "drawCalls", "objects", "routines"}) {
    ASSERT_TRUE(figures.contains(spread)) << spread;
    EXPECT_GE(figures[spread]["p99"].get<double>(), figures[spread]["median"].get<double>()) << spread;
  }
  // Nothing was drawn; the world's objects were counted as they stood.
  EXPECT_EQ(figures["drawCalls"]["median"], 0.0);
  EXPECT_EQ(figures["objects"]["median"].get<double>(), static_cast<double>(report["sceneObjects"].size()));
}

}  // namespace

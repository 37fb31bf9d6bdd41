// The headless report carries the figures of the diagnostics overlay, so that runs can be compared.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "GameRun.h"
#include "support/DrawingFixtureRun.h"
#include "support/TempFolder.h"

namespace {

TEST(HeadlessReportFiguresTest, AHeadlessRunReportsTheOverlaysFigures) {
  testsupport::TempFolder folder;
  kestra::RunOptions options = testsupport::DrawingFixtureRunOptions(folder.Path());
  options.headless = true;
  options.frames = 12;
  options.profiles = (folder.Path() / "profiles").string();
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(kestra::RunGame(options, out, err), 0) << err.str();
  nlohmann::json report;
  ASSERT_NO_FATAL_FAILURE(testsupport::ReadFrameTimes(
      folder.Path() / "report.json", 12, {"logicMs", "drawMs", "presentMs", "frameMs", "drawCalls", "objects", "routines"}, report));
  const nlohmann::json& figures = report["frameTimes"];
  // Nothing was drawn; the world's objects were counted as they stood.
  EXPECT_EQ(figures["drawCalls"]["median"], 0.0);
  EXPECT_EQ(figures["objects"]["median"].get<double>(), static_cast<double>(report["sceneObjects"].size()));
}

}  // namespace

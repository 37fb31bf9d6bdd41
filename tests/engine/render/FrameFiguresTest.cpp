/*
 * Checks how per-frame timings and counts become medians, percentiles and recent means, first from
 * invented numbers and then from real worlds stepped on the headless backend and read back through
 * the run report. A frame is opened with BeginFrame, filled by the Record calls and closed with
 * EndFrame. The tests that run a world share the figures behind Current(), so they clear them
 * before and after; the others use an instance of their own.
 */
#include "engine/render/FrameFigures.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/RunReport.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"

namespace {

TEST(FrameFiguresTest, MediansAndTheNinetyNinthPercentileOfWhatTheBackendsTold) {
  engine::FrameFigures figures;
  for (int i = 1; i <= 100; ++i) {
    figures.BeginFrame();
    // Draw calls 1..100; the slowest draw (0.1 s) in the last frame only.
    figures.RecordDraw(i == 100 ? 0.1 : 0.001, 0.002, i, i % 3);
    figures.EndFrame();
  }
  EXPECT_EQ(figures.Count(), 100);
  EXPECT_TRUE(figures.AnyDrawn());
  EXPECT_EQ(figures.Last().drawCalls, 100);
  const nlohmann::json s = figures.Summary();
  EXPECT_EQ(s["frames"], 100);
  EXPECT_NEAR(s["drawMs"]["median"].get<double>(), 1.0, 1e-3);
  EXPECT_NEAR(s["presentMs"]["p99"].get<double>(), 2.0, 1e-3);
  // With 1..100 recorded, the result is a value that really occurred, 51, and not the average
  // 50.5.
  EXPECT_NEAR(s["drawCalls"]["median"].get<double>(), 51.0, 1e-9);  // nearest rank
  EXPECT_NEAR(s["drawCalls"]["p99"].get<double>(), 99.0, 1e-9);
  EXPECT_GE(s["logicMs"]["median"].get<double>(), 0.0);
  EXPECT_GT(s["fps"].get<double>(), 0.0);
  figures.Clear();
  EXPECT_EQ(figures.Count(), 0);
  EXPECT_FALSE(figures.AnyDrawn());
}

TEST(FrameFiguresTest, ASoftwareDrawnRunReportsItsFrameTimesWithDrawCalls) {
  engine::FrameFigures::Current().Clear();
  engine::HeadlessBackend backend;
  std::string error;
  // Stops here on failure, since the draw call count below depends on software drawing being on.
  ASSERT_TRUE(backend.DrawInSoftware(320, 180, error)) << error;
  {
    engine::World world;
    world.SetBackend(&backend);
    for (int i = 0; i < 5; ++i) world.Step();
    const nlohmann::json report = engine::RunReport::Build(world);
    // Must be an assertion that ends the test: reading a missing key of a const json object is
    // undefined behaviour.
    ASSERT_TRUE(report.contains("frameTimes"));
    EXPECT_EQ(report["frameTimes"]["frames"], 5);
    // An empty world still clears the picture: one call a frame.
    EXPECT_EQ(report["frameTimes"]["drawCalls"]["median"], 1.0);
    world.Shutdown();
  }
  engine::FrameFigures::Current().Clear();
}

TEST(FrameFiguresTest, TheWorldsObjectsAndRoutinesAndTheLatestFramesMeans) {
  engine::FrameFigures figures;
  // With no frames recorded the mean has nothing to divide by, and the rate is expected to be 0.
  EXPECT_EQ(figures.RecentMean(30).fps, 0.0);
  for (int i = 1; i <= 40; ++i) {
    figures.BeginFrame();
    figures.RecordDraw(0.002, 0.0, i, 0);
    figures.RecordWorld(100 + i, 7);
    figures.EndFrame();
  }
  EXPECT_EQ(figures.Last().objects, 140);
  EXPECT_EQ(figures.Last().routines, 7);
  const engine::FrameFigures::Recent recent = figures.RecentMean(10);
  // The mean of 31..40 is 35.5, which rounds up to 36; likewise objects 131..140 give 135.5 and so
  // 136.
  EXPECT_EQ(recent.mean.drawCalls, 36);  // 31..40, rounded
  EXPECT_EQ(recent.mean.objects, 136);
  EXPECT_NEAR(recent.mean.drawSeconds, 0.002f, 1e-6f);
  EXPECT_GT(recent.fps, 0.0);
  EXPECT_LE(recent.fps, 500.0 + 1e-6);  // at least 2 ms a frame
  const nlohmann::json s = figures.Summary();
  // Over all 40 frames, not the latest ten: the objects run from 101 to 140, and the upper of the
  // two middle values is 121.
  EXPECT_EQ(s["objects"]["median"], 121.0);
  EXPECT_EQ(s["routines"]["p99"], 7.0);
}

TEST(FrameFiguresTest, AHeadlessRunWithoutDrawingReportsItsFiguresAndTheirDeterministicPart) {
  engine::FrameFigures::Current().Clear();
  engine::HeadlessBackend backend;
  {
    engine::World world;
    world.SetBackend(&backend);
    world.CreateObject("One");
    for (int i = 0; i < 3; ++i) world.Step();
    const nlohmann::json report = engine::RunReport::Build(world);
    ASSERT_TRUE(report.contains("frameTimes"));
    EXPECT_EQ(report["frameTimes"]["objects"]["median"], 1.0);
    // DrawInSoftware was not called on this backend, so frames are counted but without draw calls.
    EXPECT_EQ(report["frameTimes"]["drawCalls"]["median"], 0.0);
    const nlohmann::json kept = engine::RunReport::DeterministicPart(report);
    for (const char* timed : {"fps", "logicMs", "drawMs", "presentMs", "frameMs"}) {
      // Checking the full report first shows that the times were there to be removed. They depend
      // on the clock and differ from run to run, while the counts below must come through
      // unchanged.
      EXPECT_TRUE(report["frameTimes"].contains(timed)) << timed;
      EXPECT_FALSE(kept["frameTimes"].contains(timed)) << timed;
    }
    for (const char* count : {"frames", "drawCalls", "textureSwitches", "objects", "routines"}) {
      EXPECT_EQ(kept["frameTimes"][count], report["frameTimes"][count]) << count;
    }
    EXPECT_EQ(kept["sceneObjects"], report["sceneObjects"]);
    world.Shutdown();
  }
  engine::FrameFigures::Current().Clear();
}

}  // namespace

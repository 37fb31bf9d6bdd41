// Routines sleeping on the clocks and on frame counts sit in queues of their own; these tests hold
// the frame's promise across them: the routines due in a frame resume in the order they began
// waiting, whatever they waited for, and a condition is tested at its own place in that order.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Waits.h"
#include "engine/World.h"

namespace {

using engine::Routine;
using engine::World;

class WaitQueueHost : public engine::Behaviour {};

Routine QueueWaitSeconds(std::vector<std::string>& log, std::string name, double seconds) {
  co_await engine::Seconds(seconds);
  log.push_back(name);
}
Routine QueueWaitRealSeconds(std::vector<std::string>& log, std::string name, double seconds) {
  co_await engine::RealSeconds(seconds);
  log.push_back(name);
}
Routine QueueWaitFrames(std::vector<std::string>& log, std::string name, int frames) {
  co_await engine::Frames(frames);
  log.push_back(name);
}
Routine QueueWaitNextFrame(std::vector<std::string>& log, std::string name) {
  co_await engine::NextFrame();
  log.push_back(name);
}
Routine QueueWaitUntil(std::vector<std::string>& log, std::string name, const bool& flag) {
  co_await engine::Until([&flag] { return flag; });
  log.push_back(name);
}
Routine QueueWaitForever(double seconds) {
  for (;;) co_await engine::Seconds(seconds);
}
Routine QueueSetFlagAfterFrames(std::vector<std::string>& log, bool& flag, int frames) {
  co_await engine::Frames(frames);
  flag = true;
  log.push_back("flag");
}

TEST(RoutineWaitQueueTest, RoutinesDueInOneFrameResumeInTheOrderTheyBeganWaitingWhateverTheyWaitFor) {
  World world;  // frames of 1/60 s
  auto* host = world.CreateObject("host")->AddComponent<WaitQueueHost>();
  world.Step();
  std::vector<std::string> log;
  bool flag = false;
  // All due in the third frame from now (three frames make 0.05 s).
  host->StartRoutine(QueueWaitSeconds(log, "seconds", 0.05));
  host->StartRoutine(QueueWaitFrames(log, "frames", 3));
  host->StartRoutine(QueueWaitUntil(log, "until, before the flag", flag));
  host->StartRoutine(QueueWaitRealSeconds(log, "real seconds", 0.05));
  host->StartRoutine(QueueSetFlagAfterFrames(log, flag, 3));
  host->StartRoutine(QueueWaitUntil(log, "until, after the flag", flag));
  host->StartRoutine(QueueWaitSeconds(log, "later seconds", 0.05));
  world.Step();
  world.Step();
  EXPECT_TRUE(log.empty());
  world.Step();
  // The condition that began waiting before the flag was set is tested at its place, before the
  // flag is set, and goes on in the next frame; the one after it sees the flag at once.
  EXPECT_EQ(log, (std::vector<std::string>{"seconds", "frames", "real seconds", "flag", "until, after the flag",
                                           "later seconds"}));
  world.Step();
  EXPECT_EQ(log.back(), "until, before the flag");
  EXPECT_EQ(world.Routines().WaitingCount(), 0);
}

// Starts a routine from OnFrame, before the frame's routine pass.
class QueueStartsInOnFrame : public engine::Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  bool started = false;
  void OnFrame() override {
    if (started) return;
    started = true;
    StartRoutine(QueueWaitSeconds(*log, "zero seconds", 0.0));
    StartRoutine(QueueWaitNextFrame(*log, "next frame"));
    StartRoutine(QueueWaitFrames(*log, "one frame", 1));
  }
};

TEST(RoutineWaitQueueTest, WaitsBegunInAFrameBeforeItsPassResumeInTheNextFrame) {
  World world;
  std::vector<std::string> log;
  world.CreateObject("host")->AddComponent<QueueStartsInOnFrame>()->log = &log;
  world.Step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.Routines().WaitingCount(), 3);  // the zero-second wait is held in its queue
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"zero seconds", "next frame", "one frame"}));
  EXPECT_EQ(world.Routines().WaitingCount(), 0);
}

TEST(RoutineWaitQueueTest, SleepingRoutinesThatAreStoppedNeverResumeAndAreNotCounted) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<WaitQueueHost>();
  world.Step();
  std::vector<std::string> log;
  std::vector<engine::RoutineHandle> handles;
  for (int i = 0; i < 2000; ++i) {
    handles.push_back(host->StartRoutine(QueueWaitSeconds(log, "stopped " + std::to_string(i), 0.1 + 0.001 * i)));
  }
  host->StartRoutine(QueueWaitFrames(log, "frames", 30));
  host->StartRoutine(QueueWaitSeconds(log, "kept", 1.0));
  EXPECT_EQ(world.Routines().WaitingCount(), 2002);
  for (auto& handle : handles) host->StopRoutine(handle);
  EXPECT_EQ(world.Routines().WaitingCount(), 2);
  for (int i = 0; i < 29; ++i) world.Step();
  EXPECT_TRUE(log.empty());
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"frames"}));
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"frames", "kept"}));
  EXPECT_EQ(world.Routines().WaitingCount(), 0);
}

TEST(RoutineWaitQueueTest, AWaitOfNoNumberOfSecondsNeverEnds) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<WaitQueueHost>();
  world.Step();
  std::vector<std::string> log;
  host->StartRoutine(QueueWaitSeconds(log, "never", std::numeric_limits<double>::quiet_NaN()));
  host->StartRoutine(QueueWaitSeconds(log, "soon", 0.02));
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"soon"}));
  EXPECT_EQ(world.Routines().WaitingCount(), 1);
}

// The count of waiting routines is kept as they go in and out of the queues: routines that wait
// again and again, and routines whose host goes.
TEST(RoutineWaitQueueTest, TheCountFollowsRoutinesThatWaitAgainAndRoutinesWhoseHostGoes) {
  World world;
  engine::SceneObject* object = world.CreateObject("host");
  auto* host = object->AddComponent<WaitQueueHost>();
  auto* other = world.CreateObject("other")->AddComponent<WaitQueueHost>();
  world.Step();
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) host->StartRoutine(QueueWaitForever(0.02 * (i + 1)));
  other->StartRoutine(QueueWaitFrames(log, "frames", 5));
  other->StartRoutine(QueueWaitSeconds(log, "zero", 0.0));
  EXPECT_EQ(world.Routines().WaitingCount(), 5);
  world.Step();  // "zero" is over
  EXPECT_EQ(world.Routines().WaitingCount(), 4);
  for (int frame = 0; frame < 10; ++frame) {
    world.Step();
    EXPECT_EQ(world.Routines().WaitingCount(), 3 + (log.size() < 2 ? 1 : 0)) << frame;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"zero", "frames"}));
  world.Destroy(object);
  world.Step();
  EXPECT_EQ(world.Routines().WaitingCount(), 0);
}

}  // namespace

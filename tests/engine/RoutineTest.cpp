/*
 * Runs coroutines on host behaviours and checks in which frame each kind of wait resumes.
 * StartRoutine runs the body at once up to its first unfinished wait; after that, World::Step
 * moves it on. Most tests note Frame() on each resumption and compare absolute numbers, so they
 * count on frame 0 for a fresh World and frame 1 for its first Step. Others cover what ends a
 * routine: its host's destruction or deactivation, a stop call, or an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Waits.h"
#include "engine/World.h"

namespace {

using engine::Behaviour;
using engine::Routine;
using engine::SceneObject;
using engine::World;

class Host : public Behaviour {
 public:
  std::vector<std::string> log;
  void OnFrame() override { log.push_back("frame" + std::to_string(engine::Time::FrameCount())); }
};

long long Frame() { return engine::Time::FrameCount(); }

// Waits before each entry, so a routine started in frame 0 first notes frame 1. The coroutine
// holds on to the reference across its waits, so the vector must live for as long as the routine
// can be resumed.
Routine CountFrames(std::vector<long long>& seen, int n) {
  for (int i = 0; i < n; ++i) {
    co_await engine::NextFrame();
    seen.push_back(Frame());
  }
}

TEST(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOnceAFrameAfterOnFrame) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  std::vector<std::string>& log = host->log;
  auto routine = [](std::vector<std::string>& out) -> Routine {
    out.push_back("start");
    co_await engine::NextFrame();
    out.push_back("resumed" + std::to_string(Frame()));
    co_await engine::NextFrame();
    out.push_back("resumed" + std::to_string(Frame()));
  };
  auto handle = host->StartRoutine(routine(log));
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(handle.IsRunning());
  world.Step();
  world.Step();
  world.Step();
  // Within a frame, OnFrame comes before the routine. The routine ends in frame 2, so frame 3 has
  // only the host's own entry.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "frame1", "resumed1", "frame2", "resumed2", "frame3"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(RoutineTest, SecondsFollowTheScaledClockAndFreezeAtScaleZero) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  // -1 stands for "not resumed yet", as frame numbers start at 0.
  long long resumedAt = -1;
  double clockAt = -1;
  // Captures live in the lambda object and not in the coroutine's frame. The lambda therefore has
  // to be a named local that outlasts every resumption; a temporary would leave the resumed body
  // with dangling captures.
  auto routine = [&]() -> Routine {
    co_await engine::Seconds(1.0);
    resumedAt = Frame();
    clockAt = engine::Time::GameTime();
  };
  host->StartRoutine(routine());
  for (int i = 0; i < 30; ++i) world.Step();
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 100; ++i) world.Step();
  EXPECT_EQ(resumedAt, -1);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
  engine::Time::SetTimeScale(1.0f);
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_EQ(resumedAt, 160);  // 60 frames of 1/60 s of game time, with 100 frozen ones in between
  // The clock is a sum of 60 rounded steps, so it is compared with a tolerance.
  EXPECT_NEAR(clockAt, 1.0, 1e-6);
}

TEST(RoutineTest, RealSecondsGoOnAtScaleZero) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  long long resumedAt = -1;
  auto routine = [&]() -> Routine {
    co_await engine::RealSeconds(0.5);
    resumedAt = Frame();
  };
  engine::Time::SetTimeScale(0.0f);
  host->StartRoutine(routine());
  for (int i = 0; i < 40; ++i) world.Step();
  // Half a second at 1/60 s a frame is 30 frames. Real time here advances by a set amount per
  // Step, not by the wall clock, which keeps the number exact.
  EXPECT_EQ(resumedAt, 30);
}

TEST(RoutineTest, UntilGoesOnAtOnceWhenTrueAndOtherwiseChecksOnceAFrame) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  bool flag = true;
  std::vector<long long> seen;
  auto routine = [&]() -> Routine {
    co_await engine::Until([&] { return flag; });
    seen.push_back(Frame());
    flag = false;
    co_await engine::Until([&] { return flag; });
    seen.push_back(Frame());
  };
  host->StartRoutine(routine());
  // The first condition was already true, so the routine went straight through in frame 0 and is
  // now held by the second wait.
  EXPECT_EQ(seen, (std::vector<long long>{0}));
  world.Step();
  world.Step();
  flag = true;
  world.Step();
  EXPECT_EQ(seen, (std::vector<long long>{0, 3}));
}

TEST(RoutineTest, EndOfFrameWaitBegunDuringThePassResumesAtTheNextFrameEnd) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  std::vector<long long> ends;
  auto routine = [&]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      // From the second round on, this wait begins while the end-of-frame pass is still running.
      // If that pass also took in new waiters, the first Step would give {1, 1, 1}.
      co_await engine::EndOfFrame();
      ends.push_back(Frame());
    }
  };
  host->StartRoutine(routine());
  world.Step();
  EXPECT_EQ(ends, (std::vector<long long>{1}));
  world.Step();
  world.Step();
  EXPECT_EQ(ends, (std::vector<long long>{1, 2, 3}));
}

TEST(RoutineTest, EndOfFrameResumesFirstComeFirstServed) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  std::vector<int> order;
  auto routine = [&](int id) -> Routine {
    co_await engine::EndOfFrame();
    order.push_back(id);
  };
  // The ids are out of numeric order on purpose, so a sorted result cannot pass for the order of
  // arrival.
  host->StartRoutine(routine(2));
  host->StartRoutine(routine(1));
  host->StartRoutine(routine(3));
  world.Step();
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST(RoutineTest, EndsWhenItsHostIsDestroyedOrDeactivatedButNotWhenDisabled) {
  World world;
  SceneObject* object = world.CreateObject("host");
  auto* host = object->AddComponent<Host>();
  std::vector<long long> seen;
  auto first = host->StartRoutine(CountFrames(seen, 100));
  world.Step();
  host->SetEnabled(false);
  world.Step();
  EXPECT_EQ(seen.size(), 2u);  // disabling alone does not stop it
  object->SetActive(false);
  // Deactivation ends the routine inside the SetActive call, with no Step needed.
  EXPECT_FALSE(first.IsRunning());
  world.Step();
  EXPECT_EQ(seen.size(), 2u);
  object->SetActive(true);
  host->SetEnabled(true);
  // Reactivating does not revive the first routine. If it did, the final count would be 4, as both
  // routines would add an entry in the next frame.
  auto second = host->StartRoutine(CountFrames(seen, 100));
  world.Destroy(object);
  world.Step();
  EXPECT_FALSE(second.IsRunning());
  world.Step();
  EXPECT_EQ(seen.size(), 3u);  // the frame of the destroy request still resumed it
}

TEST(RoutineTest, StopRoutineAndStopAll) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  std::vector<long long> a;
  std::vector<long long> b;
  auto ha = host->StartRoutine(CountFrames(a, 10));
  auto hb = host->StartRoutine(CountFrames(b, 10));
  world.Step();
  host->StopRoutine(ha);
  world.Step();
  // Stopping one routine leaves its neighbour on the same host running: "a" stays at one entry
  // while "b" reaches two.
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 2u);
  host->StopAllRoutines();
  world.Step();
  EXPECT_EQ(b.size(), 2u);
  EXPECT_FALSE(hb.IsRunning());
}

TEST(RoutineTest, AwaitingARoutineRunsItAndResumesWhenItEnds) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  std::vector<std::string> log;
  auto inner = [&]() -> Routine {
    log.push_back("inner start");
    co_await engine::Frames(2);
    log.push_back("inner end " + std::to_string(Frame()));
  };
  auto outer = [&]() -> Routine {
    log.push_back("outer start");
    co_await inner();
    log.push_back("outer end " + std::to_string(Frame()));
  };
  host->StartRoutine(outer());
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  for (int i = 0; i < 3; ++i) world.Step();
  // The inner routine waits two frames from frame 0, and the outer one goes on in the same frame
  // in which the inner ends. The third Step shows that nothing more is added.
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end 2", "outer end 2"}));
}

TEST(RoutineTest, ExceptionEndsTheRoutineAndIsLoggedWithItsHost) {
  World world;
  auto* host = world.CreateObject("faulty host")->AddComponent<Host>();
  bool caughtInOuter = false;
  auto inner = []() -> Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("inner failure");
  };
  auto outer = [&]() -> Routine {
    try {
      co_await inner();
    } catch (const std::runtime_error&) {
      caughtInOuter = true;
      // The inner exception surfaces at the outer co_await. Rethrowing it ends the outer routine
      // as well, yet the log gains one error in total, not one per routine.
      throw;
    }
  };
  int errors = engine::Log::ErrorCount();
  auto handle = host->StartRoutine(outer());
  world.Step();
  EXPECT_TRUE(caughtInOuter);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
  EXPECT_NE(engine::Log::LastError().find("faulty host"), std::string::npos);
  world.Step();  // the frame goes on
}

TEST(RoutineTest, HostedOnAnotherObject) {
  World world;
  auto* other = world.CreateObject("other")->AddComponent<Host>();
  SceneObject* starterObject = world.CreateObject("starter");
  starterObject->AddComponent<Host>();
  std::vector<long long> seen;
  other->StartRoutine(CountFrames(seen, 5));
  // A routine belongs to the behaviour it was started on, so destroying an unrelated object does
  // not touch it.
  world.Destroy(starterObject);
  world.Step();
  world.Step();
  EXPECT_EQ(seen.size(), 2u);
}

TEST(RoutineTest, FixedStepWaitsFollowTheFixedClock) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  int steps = 0;
  auto routine = [&]() -> Routine {
    // Never ends by itself; it stays suspended in its wait when the test is over.
    for (;;) {
      co_await engine::FixedStep();
      ++steps;
    }
  };
  host->StartRoutine(routine());
  for (int i = 0; i < 60; ++i) world.Step();
  EXPECT_EQ(steps, 50);  // one second of 0.02 s steps
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) world.Step();
  // At time scale 0 the fixed clock stands still, so sixty more frames add no steps.
  EXPECT_EQ(steps, 50);
}

}  // namespace

#include "engine/FileRequest.h"
#include "engine/Files.h"

namespace {

TEST(RoutineTest, AwaitsAFileRequestThatCompletesInALaterFrame) {
  engine::World world;
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  // The process id in the name keeps test processes running at the same time from sharing the
  // file.
  auto path = std::filesystem::temp_directory_path() / ("kestra-request-" + std::to_string(::getpid()) + ".txt");
  ASSERT_TRUE(engine::Files::WriteAtomic(path, "hello"));
  std::string got;
  long long doneAt = -1;
  bool missingFailed = false;
  auto routine = [&]() -> Routine {
    auto request = engine::FileRequest::Read(path);
    co_await engine::Await(request);
    got = request->Bytes().value_or("");
    doneAt = Frame();
    auto missing = engine::FileRequest::Read(path.string() + ".absent");
    co_await engine::Await(missing);
    missingFailed = missing->Failed();
  };
  host->StartRoutine(routine());
  // Even a small file is not delivered within the call that requests it: the routine is still
  // waiting after StartRoutine returns.
  EXPECT_EQ(doneAt, -1);
  world.Step();
  world.Step();
  EXPECT_EQ(got, "hello");
  EXPECT_EQ(doneAt, 1);
  // The second read is requested during frame 1 and finishes in frame 2, hence the two Steps. A
  // missing file ends the wait with a failed request and does not throw into the routine.
  EXPECT_TRUE(missingFailed);
  std::filesystem::remove(path);
}

}  // namespace

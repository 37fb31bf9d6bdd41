// The cost of a routine: starting one, and resuming one every frame, against calling a std::function
// in the same places. Then what sleeping routines cost a frame while they wait (10,000 routines
// waiting on the game clock, the real clock or a frame count, against a frame without them and
// against 5 µs), and how the per-frame calls grow with the number of behaviours.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "engine/World.h"

namespace {

// Hosts the routines; does nothing per frame of its own.
class Host : public engine::Behaviour {};

// Calls its callback once per frame: the baseline of per-frame work without a routine.
class FrameCaller : public engine::Behaviour {
 public:
  std::function<void()> perFrame;
  void OnFrame() override {
    if (perFrame) perFrame();
  }
};

engine::Routine WaitFrames(int frames, std::int64_t* counter) {
  for (int i = 0; i < frames; ++i) {
    ++*counter;
    co_await engine::NextFrame();
  }
}

engine::Routine Finish(std::int64_t* counter) {
  ++*counter;
  co_return;
}

void BM_RoutineOverFrames(benchmark::State& state) {
  engine::World world;
  auto* host = world.CreateObject("Host")->AddComponent<Host>();
  world.Step();
  const int frames = static_cast<int>(state.range(0));
  std::int64_t counter = 0;
  for (auto _ : state) {
    host->StartRoutine(WaitFrames(frames, &counter));
    for (int i = 0; i < frames; ++i) world.Step();
  }
  benchmark::DoNotOptimize(counter);
}

void BM_FunctionOverFrames(benchmark::State& state) {
  engine::World world;
  auto* caller = world.CreateObject("Caller")->AddComponent<FrameCaller>();
  std::int64_t counter = 0;
  caller->perFrame = [&counter] { ++counter; };
  world.Step();
  const int frames = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < frames; ++i) world.Step();
  }
  benchmark::DoNotOptimize(counter);
}

void BM_StartRoutine(benchmark::State& state) {
  engine::World world;
  auto* host = world.CreateObject("Host")->AddComponent<Host>();
  std::int64_t counter = 0;
  for (auto _ : state) {
    host->StartRoutine(Finish(&counter));
  }
  benchmark::DoNotOptimize(counter);
}

void BM_MakeAndCallFunction(benchmark::State& state) {
  std::int64_t counter = 0;
  std::int64_t* target = &counter;
  for (auto _ : state) {
    // A capture larger than the small-object buffer, as a routine's frame is always allocated.
    std::function<void()> call = [target, extra = target, more = target] { *target += (extra == more); };
    benchmark::DoNotOptimize(call);
    call();
  }
  benchmark::DoNotOptimize(counter);
}

engine::Routine Sleep(double seconds) { co_await engine::Seconds(seconds); }
engine::Routine SleepReal(double seconds) { co_await engine::RealSeconds(seconds); }
engine::Routine SleepFrames(int frames) { co_await engine::Frames(frames); }

enum SleepKind { kGameClock = 0, kRealClock = 1, kFrameCount = 2 };

// One frame of a world where range(0) routines sleep far longer than the run (kind range(1)).
void BM_FrameWithSleepers(benchmark::State& state) {
  engine::World world;
  auto* host = world.CreateObject("Host")->AddComponent<Host>();
  world.Step();
  for (int i = 0; i < state.range(0); ++i) {
    switch (state.range(1)) {
      case kGameClock: host->StartRoutine(Sleep(1e9 + i)); break;
      case kRealClock: host->StartRoutine(SleepReal(1e9 + i)); break;
      default: host->StartRoutine(SleepFrames(1000000000 + i)); break;
    }
  }
  world.Step();
  for (auto _ : state) world.Step();
}

void BM_FiveMicroseconds(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(5e-6);
}

// Does nearly nothing per frame, so that the frame's own cost of calling it shows.
class Ticker : public engine::Behaviour {
 public:
  std::int64_t* counter = nullptr;
  void OnFrame() override { ++*counter; }
};

// One frame of a world of range(0) behaviours, each called every frame.
void BM_FrameOfBehaviours(benchmark::State& state) {
  engine::World world;
  std::int64_t counter = 0;
  for (int i = 0; i < state.range(0); ++i) world.CreateObject("Ticker")->AddComponent<Ticker>()->counter = &counter;
  world.Step();
  for (auto _ : state) world.Step();
  benchmark::DoNotOptimize(counter);
}

// The same, with one behaviour made and one destroyed in every frame (floating numbers, effects).
void BM_FrameOfBehavioursWithOneMade(benchmark::State& state) {
  engine::World world;
  std::int64_t counter = 0;
  for (int i = 0; i < state.range(0); ++i) world.CreateObject("Ticker")->AddComponent<Ticker>()->counter = &counter;
  world.Step();
  engine::SceneObject* last = nullptr;
  for (auto _ : state) {
    if (last) world.Destroy(last);
    last = world.CreateObject("Made");
    last->AddComponent<Ticker>()->counter = &counter;
    world.Step();
  }
  benchmark::DoNotOptimize(counter);
}

BENCHMARK(BM_FrameWithSleepers)->Args({0, kGameClock})->Args({10000, kGameClock})->Args({10000, kRealClock})
    ->Args({10000, kFrameCount});
BENCHMARK(BM_FiveMicroseconds)->UseManualTime();
BENCHMARK(BM_FrameOfBehaviours)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FrameOfBehavioursWithOneMade)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RoutineOverFrames)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_FunctionOverFrames)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_StartRoutine);
BENCHMARK(BM_MakeAndCallFunction);

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::RatioReporter::Ratio> ratios;
  for (const char* n : {"1", "10", "100"}) {
    const std::string arg = std::string("/") + n;
    ratios.push_back({std::string("routine over ") + n + " frames / std::function per frame",
                      "BM_RoutineOverFrames" + arg, "BM_FunctionOverFrames" + arg});
  }
  ratios.push_back({"start a routine / make and call a std::function", "BM_StartRoutine", "BM_MakeAndCallFunction"});
  for (const auto& [kind, arg] : {std::pair{"game clock", "0"}, std::pair{"real clock", "1"}, std::pair{"frame count", "2"}}) {
    ratios.push_back({std::string("10,000 sleeping (") + kind + ") a frame / 5 us",
                      std::string("BM_FrameWithSleepers/10000/") + arg, "BM_FiveMicroseconds/manual_time",
                      "BM_FrameWithSleepers/0/0"});
  }
  ratios.push_back({"frame of 1,000 behaviours / of 100", "BM_FrameOfBehaviours/1000", "BM_FrameOfBehaviours/100"});
  ratios.push_back({"frame of 10,000 behaviours / of 1,000", "BM_FrameOfBehaviours/10000", "BM_FrameOfBehaviours/1000"});
  ratios.push_back({"one made a frame, 10,000 / 1,000 behaviours", "BM_FrameOfBehavioursWithOneMade/10000",
                    "BM_FrameOfBehavioursWithOneMade/1000"});
  ratios.push_back({"one made a frame / none made, 10,000", "BM_FrameOfBehavioursWithOneMade/10000",
                    "BM_FrameOfBehaviours/10000"});
  return bench::RunWithRatios(argc, argv, std::move(ratios));
}

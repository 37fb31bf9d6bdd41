// The cost of a routine: starting one, and resuming one every frame, against calling a std::function
// in the same places.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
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
  return bench::RunWithRatios(argc, argv, std::move(ratios));
}

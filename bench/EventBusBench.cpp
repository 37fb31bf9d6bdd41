// Dispatch through the event bus against a plain loop over std::function and against Boost.Signals2,
// for 1, 10 and 100 listeners of one event class; listeners whose method is named as a template
// argument (as the code registers them) against listeners whose method is given at run time; and
// listeners of one subtype that an event of another subtype passes by.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "engine/World.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Game::Level::LevelEvent;
using Vantor::Game::Level::LevelEventType;

// A plain listener that is no engine object. The + 1 makes a call change the count even when the
// subtype's value is 0.
struct Counter {
  std::int64_t count = 0;
  void OnLevelEvent(const LevelEvent& event) { count += static_cast<std::int64_t>(event.EventSubtype()) + 1; }
};

// A listener that is an engine object: the bus checks that it still lives before each call.
class CountingBehaviour : public engine::Behaviour {
 public:
  std::int64_t count = 0;
  void OnLevelEvent(const LevelEvent& event) { count += static_cast<std::int64_t>(event.EventSubtype()) + 1; }
};

void BM_Bus(benchmark::State& state) {
  engine::World world;
  EventManager& bus = *EventManager::Instance();
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  for (Counter& c : counters) bus.AddEventListener<LevelEvent, &Counter::OnLevelEvent>(&c);
  for (auto _ : state) {
    bus.DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
  }
  benchmark::DoNotOptimize(counters.front().count);
}

// The same listeners, registered with the method as a value: the bus then calls through the member
// pointer as well.
void BM_BusMethodAtRunTime(benchmark::State& state) {
  engine::World world;
  EventManager& bus = *EventManager::Instance();
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  for (Counter& c : counters) bus.AddEventListener<LevelEvent>(&c, &Counter::OnLevelEvent);
  for (auto _ : state) {
    bus.DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
  }
  benchmark::DoNotOptimize(counters.front().count);
}

// Listeners that take another subtype than the one sent: each is passed by without a call.
void BM_BusOtherSubtype(benchmark::State& state) {
  engine::World world;
  EventManager& bus = *EventManager::Instance();
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  for (Counter& c : counters) bus.AddEventListener<&Counter::OnLevelEvent>(&c, LevelEventType::LevelComplete);
  for (auto _ : state) {
    bus.DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
  }
  benchmark::DoNotOptimize(counters.front().count);
}

void BM_BusThroughInstance(benchmark::State& state) {
  engine::World world;
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  for (Counter& c : counters) EventManager::Instance()->AddEventListener<LevelEvent, &Counter::OnLevelEvent>(&c);
  for (auto _ : state) {
    EventManager::Instance()->DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
  }
  benchmark::DoNotOptimize(counters.front().count);
}

void BM_BusBehaviourListeners(benchmark::State& state) {
  engine::World world;
  EventManager& bus = *EventManager::Instance();
  std::vector<CountingBehaviour*> listeners;
  for (int i = 0; i < state.range(0); ++i) {
    auto* listener = world.CreateObject("Listener")->AddComponent<CountingBehaviour>();
    bus.AddEventListener<LevelEvent, &CountingBehaviour::OnLevelEvent>(listener);
    listeners.push_back(listener);
  }
  for (auto _ : state) {
    bus.DispatchEvent(LevelEvent(LevelEventType::LevelStarted));
  }
  benchmark::DoNotOptimize(listeners.front()->count);
}

// The baseline without a bus: one event per iteration, passed to each std::function in turn. The
// lambdas refer to the counters, so that vector is declared first and outlives them.
void BM_StdFunctionLoop(benchmark::State& state) {
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  std::vector<std::function<void(const LevelEvent&)>> listeners;
  for (Counter& c : counters) listeners.emplace_back([&c](const LevelEvent& e) { c.OnLevelEvent(e); });
  for (auto _ : state) {
    LevelEvent event(LevelEventType::LevelStarted);
    for (const auto& listener : listeners) listener(event);
    // Makes the compiler treat memory as read and written here, so it cannot fold the additions of
    // many iterations into one.
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(counters.front().count);
}

// The slots hold references to the counters, which are declared before the signal and so are
// destroyed after it.
void BM_Signals2(benchmark::State& state) {
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  boost::signals2::signal<void(const LevelEvent&)> signal;
  for (Counter& c : counters) signal.connect([&c](const LevelEvent& e) { c.OnLevelEvent(e); });
  for (auto _ : state) {
    signal(LevelEvent(LevelEventType::LevelStarted));
  }
  benchmark::DoNotOptimize(counters.front().count);
}

BENCHMARK(BM_Bus)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_BusMethodAtRunTime)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_BusOtherSubtype)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_BusThroughInstance)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_BusBehaviourListeners)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Signals2)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::RatioReporter::Ratio> ratios;
  for (const char* n : {"1", "10", "100"}) {
    const std::string arg = std::string("/") + n;
    const std::string listeners = std::string(n) + " listeners";
    ratios.push_back({"bus / std::function loop, " + listeners, "BM_Bus" + arg, "BM_StdFunctionLoop" + arg});
    ratios.push_back({"bus / Boost.Signals2, " + listeners, "BM_Bus" + arg, "BM_Signals2" + arg});
    ratios.push_back({"bus via Instance() / bus, " + listeners, "BM_BusThroughInstance" + arg, "BM_Bus" + arg});
    ratios.push_back(
        {"bus, method given at run time / bus, " + listeners, "BM_BusMethodAtRunTime" + arg, "BM_Bus" + arg});
    ratios.push_back({"bus, listeners of another subtype / bus, " + listeners, "BM_BusOtherSubtype" + arg,
                      "BM_Bus" + arg});
    ratios.push_back(
        {"bus, behaviour listeners / bus, " + listeners, "BM_BusBehaviourListeners" + arg, "BM_Bus" + arg});
  }
  return bench::RunWithRatios(argc, argv, std::move(ratios));
}

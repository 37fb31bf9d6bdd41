/*
 * Builds up one frame at a time in _current and stores it in a ring of kCapacity slots.
 * BeginFrame() zeroes _current and starts the clock, RecordDraw() and RecordWorld() fill it in,
 * and EndFrame() works out the logic time and copies it into the ring, so both must be called
 * between the two. _count goes on rising past the capacity, and its remainder gives the slot to
 * write. RecentMean() and Summary() read only finished frames.
 */
#include "engine/render/FrameFigures.h"

#include <algorithm>

namespace engine {
namespace {
// The value below which the given share of the figures lies (nearest rank).
double FrameFiguresRank(std::vector<double>& values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto last = static_cast<double>(values.size() - 1);
  // Adding 0.5 before the cast rounds to the nearest index. For 100 values and a share of 0.99
  // that is 0.99 * 99 + 0.5 = 98.51, so index 98; for four values the median is index 2, the upper
  // of the middle two.
  const auto index = static_cast<size_t>(std::clamp(share * last + 0.5, 0.0, last));
  return values[index];
}

template <class Field>
nlohmann::json FrameFiguresSpread(const std::vector<FrameFigures::Frame>& frames, Field field, double scale) {
  std::vector<double> values;
  values.reserve(frames.size());
  for (const auto& f : frames) values.push_back(static_cast<double>(field(f)) * scale);
  const double median = FrameFiguresRank(values, 0.5);
  const double p99 = FrameFiguresRank(values, 0.99);
  return {{"median", median}, {"p99", p99}};
}
}  // namespace

FrameFigures::FrameFigures() { _frames.resize(kCapacity); }

FrameFigures& FrameFigures::Current() {
  static FrameFigures figures;
  return figures;
}

void FrameFigures::Clear() {
  // The ring keeps its old contents, but with a count of zero no reader reaches them.
  _count = 0;
  _current = {};
  _last = {};
  _wallSeconds = 0;
  _anyDrawn = false;
}

void FrameFigures::BeginFrame() {
  _current = {};
  _frameStart = Clock::now();
}

void FrameFigures::RecordDraw(double drawSeconds, double presentSeconds, int drawCalls, int textureSwitches) {
  // Figures are added up, so several draws within one frame count together.
  _current.drawSeconds += static_cast<float>(drawSeconds);
  _current.presentSeconds += static_cast<float>(presentSeconds);
  _current.drawCalls += drawCalls;
  _current.textureSwitches += textureSwitches;
  _anyDrawn = true;
}

void FrameFigures::RecordWorld(int objects, int routines) {
  // These are set, not added: the last call before EndFrame() stands.
  _current.objects = objects;
  _current.routines = routines;
}

FrameFigures::Recent FrameFigures::RecentMean(int frames) const {
  const long long kept = std::min<long long>(_count, static_cast<long long>(kCapacity));
  const long long wanted = std::min<long long>(kept, std::max(frames, 0));
  Recent recent;
  if (wanted == 0) return recent;
  double logic = 0, draw = 0, present = 0, calls = 0, switches = 0, objects = 0, routines = 0;
  for (long long i = 1; i <= wanted; ++i) {
    // Steps back from the newest frame. With _count at 36002, i = 1 reads slot 1, i = 2 slot 0 and
    // i = 3 wraps round to slot 35999.
    const Frame& f = _frames[static_cast<size_t>((_count - i) % static_cast<long long>(kCapacity))];
    logic += f.logicSeconds;
    draw += f.drawSeconds;
    present += f.presentSeconds;
    calls += f.drawCalls;
    switches += f.textureSwitches;
    objects += f.objects;
    routines += f.routines;
  }
  const auto n = static_cast<double>(wanted);
  // The values follow the order of Frame's fields, so reordering those would mix up the figures.
  // Counts are rounded to the nearest whole number: a mean of 2.6 calls becomes 3.
  recent.mean = {static_cast<float>(logic / n), static_cast<float>(draw / n), static_cast<float>(present / n),
                 static_cast<int>(calls / n + 0.5), static_cast<int>(switches / n + 0.5),
                 static_cast<int>(objects / n + 0.5), static_cast<int>(routines / n + 0.5)};
  const double seconds = logic + draw + present;
  recent.fps = seconds > 0.0 ? n / seconds : 0.0;
  return recent;
}

void FrameFigures::EndFrame() {
  const double wall = std::chrono::duration<double>(Clock::now() - _frameStart).count();
  // Logic is what remains of the wall time: 16 ms with 4 ms of drawing and 2 ms of presenting
  // leaves 10 ms. The floor of zero keeps it from going negative when the reported parts exceed
  // the measured whole.
  _current.logicSeconds =
      static_cast<float>(std::max(0.0, wall - static_cast<double>(_current.drawSeconds + _current.presentSeconds)));
  Frame& slot = _frames[static_cast<size_t>(_count % static_cast<long long>(kCapacity))];
  // Once the ring is full the slot holds the oldest kept frame, whose time must come off the total
  // before it is overwritten.
  if (_count >= static_cast<long long>(kCapacity)) {
    _wallSeconds -= static_cast<double>(slot.logicSeconds + slot.drawSeconds + slot.presentSeconds);
  }
  slot = _current;
  _wallSeconds += wall;
  _last = _current;
  ++_count;
}

nlohmann::json FrameFigures::Summary() const {
  const auto kept = static_cast<size_t>(std::min<long long>(_count, static_cast<long long>(kCapacity)));
  // After the ring has wrapped these are not in time order, which does no harm because each spread
  // sorts its own values.
  std::vector<Frame> frames(_frames.begin(), _frames.begin() + static_cast<std::ptrdiff_t>(kept));
  const double ms = 1000.0;
  nlohmann::json summary;
  summary["frames"] = _count;
  summary["framesMeasured"] = kept;
  summary["fps"] = _wallSeconds > 0.0 ? static_cast<double>(kept) / _wallSeconds : 0.0;
  summary["logicMs"] = FrameFiguresSpread(frames, [](const Frame& f) { return f.logicSeconds; }, ms);
  summary["drawMs"] = FrameFiguresSpread(frames, [](const Frame& f) { return f.drawSeconds; }, ms);
  summary["presentMs"] = FrameFiguresSpread(frames, [](const Frame& f) { return f.presentSeconds; }, ms);
  // Summed per frame before ranking, since the 99th percentiles of the parts need not fall on the
  // same frame and so cannot be added.
  summary["frameMs"] = FrameFiguresSpread(
      frames, [](const Frame& f) { return f.logicSeconds + f.drawSeconds + f.presentSeconds; }, ms);
  summary["drawCalls"] = FrameFiguresSpread(frames, [](const Frame& f) { return f.drawCalls; }, 1.0);
  summary["textureSwitches"] = FrameFiguresSpread(frames, [](const Frame& f) { return f.textureSwitches; }, 1.0);
  summary["objects"] = FrameFiguresSpread(frames, [](const Frame& f) { return f.objects; }, 1.0);
  summary["routines"] = FrameFiguresSpread(frames, [](const Frame& f) { return f.routines; }, 1.0);
  return summary;
}

}  // namespace engine

/*
 * Builds a timeline of tweens and callbacks and plays it as a single tween. The builder calls
 * place items by two marks, the end of the timeline and the start of the item added last, and Add
 * keeps the list sorted by start time. Apply relies on that order as it walks the list, driving
 * the children directly: they are never played on their own. Building must be over before the
 * sequence is played, completed or killed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
constexpr double kSequenceTimeMargin = 1e-6;
}  // namespace

std::shared_ptr<Sequence> Sequence::Create() { return std::make_shared<Sequence>(); }

void Sequence::RequireOpen() const {
  if (Started() || IsPlaying() || Killed()) throw std::logic_error("a sequence cannot change once it has started");
}

// Takes shared ownership of a fresh tween. The mark set here makes the tween's own Play, Pause,
// Kill and Complete throw, so only the sequence moves it.
std::shared_ptr<Tween> Sequence::Adopt(Tween& tween) {
  RequireOpen();
  if (&tween == this) throw std::logic_error("a sequence cannot hold itself");
  if (tween._inSequence) throw std::logic_error("the tween already belongs to a sequence");
  if (tween._playing || tween._started || tween._killed)
    throw std::logic_error("only a tween that has not been played can join a sequence");
  tween._inSequence = true;
  return tween.shared_from_this();
}

void Sequence::Add(Item item) {
  // Keep the items ordered by start time, equal times in the order added.
  auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  // This is the item added last, not the latest in time: after Insert(0.25f, ...) a Join starts at
  // 0.25 too.
  _lastStart = item.start;
  double end = item.start + (item.tween ? item.tween->Duration() : 0.0);
  _duration = std::max(_duration, end);
  _items.insert(at, std::move(item));
}

Sequence& Sequence::Append(Tween& tween) {
  Item item;
  item.tween = Adopt(tween);
  item.start = _duration;
  Add(std::move(item));
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Item item;
  item.tween = Adopt(tween);
  item.start = _lastStart;
  Add(std::move(item));
  return *this;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
  Item item;
  item.tween = Adopt(tween);
  item.start = std::max(0.0f, time);
  Add(std::move(item));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  RequireOpen();
  // Only the end moves. After a 1 s Append and a 0.5 s interval, the next Append starts at 1.5,
  // but a Join still starts at 0.
  _duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(static_cast<float>(_duration), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  RequireOpen();
  Item item;
  item.start = std::max(0.0f, time);
  item.callback = std::move(callback);
  Add(std::move(item));
  return *this;
}

void Sequence::Apply(double time) {
  // A callback may release the last outside reference to this sequence while the loop is running.
  auto keep = shared_from_this();
  for (size_t i = 0; i < _items.size(); ++i) {
    if (Killed()) return;
    Item& item = _items[i];
    if (item.done) continue;
    if (time + kSequenceTimeMargin < item.start) break;  // ordered by start: nothing later has begun
    if (!item.tween) {
      // Marked before the call, so a callback that completes the sequence, and so re-enters Apply,
      // does not run itself again.
      item.done = true;
      if (item.callback) item.callback();
      continue;
    }
    Tween& tween = *item.tween;
    if (tween.TargetGone()) {
      item.done = true;
      continue;
    }
    if (!item.started) {
      item.started = true;
      // Started only now, so that start values include what earlier items have done.
      tween.EnsureStarted();
    }
    const double duration = tween.Duration();
    // For a tween of 0.5 s starting at 1.0, time 1.2 gives 0.2, and a jump to 3.0 gives 0.5, so
    // its end state is still applied.
    double local = std::clamp(time - item.start, 0.0, duration);
    if (local + kSequenceTimeMargin >= duration) local = duration;
    tween._elapsed = local;
    tween.Apply(local);
    if (local >= duration && !item.done && !Killed()) {
      item.done = true;
      // Only completion callbacks run here; the child's kill callbacks wait until the whole
      // sequence is killed.
      tween.RunCompleteCallbacks();
    }
  }
}

void Sequence::KillChildren() {
  for (Item& item : _items) {
    // MarkKilled is used because Kill throws for a tween inside a sequence.
    if (item.tween) item.tween->MarkKilled();
  }
}

}  // namespace engine

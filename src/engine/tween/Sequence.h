#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks on one timeline:
//
//   auto s = engine::Sequence::Create();
//   s->Append(engine::Tweens::MoveLocal(t, {2, 0, 0}, 1.0f))   // 0 .. 1 s
//       .Join(engine::Tweens::Fade(renderer, 0.0f, 1.0f))        // beside it, 0 .. 1 s
//       .AppendInterval(0.5f)                                    // nothing, 1 .. 1.5 s
//       .AppendCallback([] { ... })                              // at 1.5 s
//       .Insert(0.25f, engine::Tweens::Scale(t, 2.0f, 0.5f));    // 0.25 .. 0.75 s
//   s->Play();
//
// A tween takes its start values when the playhead first reaches it, so one appended after
// another on the same value starts where the first ended. Items run in the order of their start
// times (equal times in the order added); a callback runs once, when the playhead reaches or passes
// its time, also when Complete() jumps to the end. An item whose target is gone is skipped; the
// sequence goes on. A tween can belong to one sequence only, and a sequence cannot change once it
// has started playing.
class Sequence : public Tween {
 public:
  static std::shared_ptr<Sequence> Create();
  Sequence() = default;

  float Duration() const override { return static_cast<float>(_duration); }

  // At the end of the sequence.
  Sequence& Append(Tween& tween);
  // At the start time of the item added last (the start when there is none).
  Sequence& Join(Tween& tween);
  // At `time` seconds; the sequence grows to hold it.
  Sequence& Insert(float time, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

  Sequence& Append(const std::shared_ptr<Tween>& tween) { return Append(*tween); }
  Sequence& Join(const std::shared_ptr<Tween>& tween) { return Join(*tween); }
  Sequence& Insert(float time, const std::shared_ptr<Tween>& tween) { return Insert(time, *tween); }

 protected:
  void Start() override {}
  void Apply(double time) override;
  void KillChildren() override;

 private:
  struct Item {
    double start = 0.0;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
    bool started = false;
    bool done = false;
  };
  void Add(Item item);
  void RequireOpen() const;
  std::shared_ptr<Tween> Adopt(Tween& tween);

  std::vector<Item> _items;
  double _duration = 0.0;
  double _lastStart = 0.0;
};

}  // namespace engine

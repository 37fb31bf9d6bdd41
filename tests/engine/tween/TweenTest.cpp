/*
 * Drives tweens by stepping a real World and compares positions, colours and callback logs with
 * values worked out by hand. The sums rest on 60 steps making one second of game time at time
 * scale 1, so 15 steps are 0.25 s. A tween is built, given its ease and callbacks, then played;
 * from there world.Step() moves it on until it completes or is killed. Most moves use a linear
 * ease so that the expected value is simply the share of the duration that has passed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Sequence;
using engine::Tweens;
using engine::Vector3;
using engine::World;

// A component with a colour, as sprite renderers and UI graphics have.
class Tinted : public engine::Behaviour, public engine::IColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Color color{1, 1, 1, 1};
};

// Plays a tween from its OnFrame in a chosen frame.
class LatePlayer : public engine::Behaviour {
 public:
  long long frame = 0;
  std::shared_ptr<engine::Tween> tween;
  void OnFrame() override {
    // The test for equality starts the tween in one frame only, from inside the step and not
    // before it.
    if (engine::Time::FrameCount() == frame) tween->Play();
  }
};

// The members are initialised in the order they are declared: the object needs the world, and the
// transform reference needs the object. Keep that order when adding fields.
struct TweenWorld {
  World world;
  engine::SceneObject* object = world.CreateObject("mover");
  engine::Transform& transform = object->GetTransform();
  float X() const { return transform.LocalPosition().x; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
};

TEST(TweenTest, SequenceTimingPutsValuesWhereTheTimelineSaysAtKnownFrames) {
  TweenWorld w;
  std::vector<std::string> log;
  auto sequence = Sequence::Create();
  // The timeline in seconds: the move runs 0 to 1, the joined scale starts with it and ends at
  // 0.5, the interval fills 1 to 1.5, the callback sits at 1.5 and the move back runs 1.5 to 2.
  // The inserted float runs 0.25 to 0.5 and does not shift the rest, so the duration is 2.
  sequence->Append(Tweens::MoveLocal(w.transform, {1, 0, 0}, 1.0f)->SetEase(Ease::Linear))
      .Join(Tweens::Scale(w.transform, 3.0f, 0.5f)->SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("callback@" + std::to_string(engine::Time::FrameCount())); })
      .Append(Tweens::MoveLocal(w.transform, {0, 0, 0}, 0.5f)->SetEase(Ease::Linear))
      .Insert(0.25f, Tweens::Float([] { return 0.0f; }, [&](float v) { if (v >= 1.0f) log.push_back("float end"); },
                                   1.0f, 0.25f));
  sequence->OnComplete([&] { log.push_back("complete@" + std::to_string(engine::Time::FrameCount())); });
  sequence->OnKill([&] { log.push_back("kill"); });
  EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
  sequence->Play();

  w.Steps(15);  // 0.25 s
  EXPECT_NEAR(w.X(), 0.25f, 1e-4f);
  // Half of the scale's 0.5 s has passed, so it is halfway from 1 to 3.
  EXPECT_NEAR(w.transform.LocalScale().x, 2.0f, 1e-4f);
  w.Steps(15);  // 0.5 s: the joined scale is done
  EXPECT_NEAR(w.X(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(w.transform.LocalScale().x, 3.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"float end"}));
  w.Steps(30);  // 1 s
  EXPECT_FLOAT_EQ(w.X(), 1.0f);
  w.Steps(15);  // 1.25 s: inside the interval
  EXPECT_FLOAT_EQ(w.X(), 1.0f);
  w.Steps(15);  // 1.5 s: the callback, and the last move starts from where the first ended
  // 1.5 s at 60 frames a second is frame 90; the end at 2 s is frame 120.
  EXPECT_EQ(log.back(), "callback@90");
  EXPECT_FLOAT_EQ(w.X(), 1.0f);
  w.Steps(15);  // 1.75 s
  EXPECT_NEAR(w.X(), 0.5f, 1e-4f);
  EXPECT_TRUE(sequence->IsPlaying());
  w.Steps(15);  // 2 s
  EXPECT_FLOAT_EQ(w.X(), 0.0f);
  // Completing also kills: OnComplete runs first, then OnKill, each once.
  EXPECT_EQ(log, (std::vector<std::string>{"float end", "callback@90", "complete@120", "kill"}));
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_TRUE(sequence->IsComplete());
  w.Steps(10);
  EXPECT_EQ(log.size(), 4u);
}

TEST(TweenTest, TimeCountsFromTheFrameTheTweenWasPlayedIn) {
  TweenWorld w;
  auto* player = w.object->AddComponent<LatePlayer>();
  player->frame = 10;
  // SetEase returns a reference, so shared_from_this() turns it back into an owning pointer before
  // the temporary one from MoveLocal goes away.
  player->tween = Tweens::MoveLocal(w.transform, {1, 0, 0}, 0.5f)->SetEase(Ease::Linear).shared_from_this();
  long long completedAt = -1;
  player->tween->OnComplete([&] { completedAt = engine::Time::FrameCount(); });
  w.Steps(10);
  EXPECT_FLOAT_EQ(w.X(), 0.0f);  // played in frame 10: no time has passed yet
  w.Steps(15);
  EXPECT_NEAR(w.X(), 0.5f, 1e-4f);
  w.Steps(15);
  // Played in frame 10 and lasting 0.5 s, which is 30 frames, it completes in frame 40.
  EXPECT_EQ(completedAt, 40);
}

TEST(TweenTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*finish)(engine::Tween&);
    float x;
    std::vector<std::string> log;
  };
  // Each case ends the sequence after 30 steps, at 0.5 s and x = 0.5. Kill() leaves x there and
  // skips the callbacks still to come. The other two run the remaining timeline at once, so the
  // callback at 1 s fires and the second move leaves x at 0.
  const std::vector<Case> cases = {
      {"Kill()", [](engine::Tween& t) { t.Kill(); }, 0.5f, {"kill"}},
      {"Kill(true)", [](engine::Tween& t) { t.Kill(true); }, 0.0f, {"callback", "complete", "kill"}},
      {"Complete()", [](engine::Tween& t) { t.Complete(); }, 0.0f, {"callback", "complete", "kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenWorld w;
    std::vector<std::string> log;
    auto sequence = Sequence::Create();
    sequence->Append(Tweens::MoveLocal(w.transform, {1, 0, 0}, 1.0f)->SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Tweens::MoveLocal(w.transform, {0, 0, 0}, 1.0f)->SetEase(Ease::Linear));
    sequence->OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    sequence->Play();
    w.Steps(30);
    c.finish(*sequence);
    EXPECT_NEAR(w.X(), c.x, 1e-4f);
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(sequence->IsActive());
    // 90 steps are 1.5 s, just enough to have carried the sequence from 0.5 s to its end at 2 s
    // had it still been running.
    w.Steps(90);  // nothing more happens
    EXPECT_NEAR(w.X(), c.x, 1e-4f);
    EXPECT_EQ(log, c.log);
    sequence->Play();  // a killed tween never plays again
    w.Steps(5);
    EXPECT_NEAR(w.X(), c.x, 1e-4f);
  }
}

TEST(TweenTest, ScaledTweensFreezeAtTimeScaleZeroRealTimeTweensGoOn) {
  TweenWorld w;
  auto* other = w.world.CreateObject("other");
  // The returned pointer is dropped here, so the tween has to stay alive without the caller
  // holding it.
  Tweens::MoveLocal(w.transform, {1, 0, 0}, 1.0f)->SetEase(Ease::Linear).Play();
  auto real = Tweens::MoveLocal(other->GetTransform(), {1, 0, 0}, 1.0f);
  // SetUpdate(true) makes this tween follow real time and ignore the time scale.
  real->SetEase(Ease::Linear).SetUpdate(true).Play();
  bool realDone = false;
  real->OnComplete([&] { realDone = true; });
  w.Steps(15);
  engine::Time::SetTimeScale(0.0f);
  w.Steps(45);
  // The scaled tween got only the first 15 steps, 0.25 s; the real-time one got all 60, its full
  // second.
  EXPECT_NEAR(w.X(), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(other->GetTransform().LocalPosition().x, 1.0f);
  EXPECT_TRUE(realDone);
  engine::Time::SetTimeScale(2.0f);
  w.Steps(15);  // 0.5 s of game time
  // 15 steps at double speed add 0.5 to the 0.25 from before the freeze.
  EXPECT_NEAR(w.X(), 0.75f, 1e-4f);
}

TEST(TweenTest, ColourAndFadeWorkThroughTheColourTarget) {
  TweenWorld w;
  auto* tinted = w.object->AddComponent<Tinted>();
  tinted->color = {1, 0, 0, 1};
  auto sequence = Sequence::Create();
  sequence->Append(Tweens::ToColor(*tinted, {0, 0, 1, 1}, 1.0f)->SetEase(Ease::Linear))
      .Join(Tweens::Fade(*tinted, 0.0f, 0.5f)->SetEase(Ease::Linear));
  sequence->Play();
  w.Steps(30);
  EXPECT_NEAR(tinted->color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(tinted->color.b, 0.5f, 1e-4f);
  // The colour tween was added first and writes alpha back; the fade then sets it. Both ran.
  EXPECT_NEAR(tinted->color.a, 0.0f, 1e-4f);
}

TEST(TweenTest, ATweenWhoseTargetIsDestroyedStopsQuietly) {
  TweenWorld w;
  // The error count outlives a single test, so it is cleared before the check for zero at the end.
  engine::Log::ResetCounters();
  auto* doomed = w.world.CreateObject("doomed");
  auto* tinted = doomed->AddComponent<Tinted>();
  bool killed = false;
  bool completed = false;
  auto fade = Tweens::Fade(*tinted, 0.0f, 1.0f);
  fade->OnKill([&] { killed = true; }).OnComplete([&] { completed = true; });
  fade->Play();
  auto sequence = Sequence::Create();
  // The two children have different targets, so destroying one object must stop only its own part
  // of the sequence.
  sequence->Append(Tweens::MoveLocal(doomed->GetTransform(), {5, 0, 0}, 0.5f))
      .Join(Tweens::MoveLocal(w.transform, {1, 0, 0}, 1.0f)->SetEase(Ease::Linear));
  sequence->Play();
  w.Steps(10);
  w.world.Destroy(doomed);
  // With the 10 steps before, this makes 1.5 s, longer than either the fade or the sequence, so
  // whatever could still complete has done so.
  w.Steps(80);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FLOAT_EQ(w.X(), 1.0f);  // the rest of the sequence went on
  EXPECT_TRUE(sequence->IsComplete());
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(TweenTest, CompleteAllAndKillAllActOnEveryPlayingTween) {
  TweenWorld w;
  auto* other = w.world.CreateObject("other");
  int completions = 0;
  int kills = 0;
  // The tween is returned so that a caller can change it after it has started, as the Pause()
  // below does.
  auto make = [&](engine::Transform& t) {
    auto tween = Tweens::MoveLocal(t, {2, 0, 0}, 1.0f);
    tween->OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    tween->Play();
    return tween;
  };
  make(w.transform);
  // A paused tween still counts as active: CompleteAll has to take it to its end too.
  make(other->GetTransform())->Pause();
  w.Steps(3);
  Tweens::CompleteAll();
  EXPECT_FLOAT_EQ(w.X(), 2.0f);
  EXPECT_FLOAT_EQ(other->GetTransform().LocalPosition().x, 2.0f);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(kills, 2);

  make(w.transform);
  make(other->GetTransform());
  w.Steps(3);
  Tweens::KillAll();
  // KillAll does not complete, so only the kill count grows, from 2 to 4.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(kills, 4);
  EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), 0);

  make(w.transform);
  make(other->GetTransform());
  // Kill takes the scene object, finds the tween on its transform and returns how many it ended.
  // The true completes it first, hence the third completion, while the tween on the other object
  // stays active.
  EXPECT_EQ(Tweens::Kill(*other, true), 1);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), 1);
}

TEST(TweenTest, NestedSequencesAndMisuse) {
  TweenWorld w;
  auto inner = Sequence::Create();
  inner->Append(Tweens::MoveLocal(w.transform, {1, 0, 0}, 0.5f)->SetEase(Ease::Linear))
      .Append(Tweens::MoveLocal(w.transform, {1, 1, 0}, 0.5f)->SetEase(Ease::Linear));
  auto outer = Sequence::Create();
  outer->AppendInterval(0.5f).Append(inner);
  EXPECT_FLOAT_EQ(outer->Duration(), 1.5f);
  // Once appended, a sequence belongs to its parent: it can neither be played alone nor be added
  // to a second one.
  EXPECT_THROW(inner->Play(), std::logic_error);
  EXPECT_THROW(Sequence::Create()->Append(inner), std::logic_error);
  outer->Play();
  // The timeline is closed to additions once playing has begun.
  EXPECT_THROW(outer->AppendInterval(1.0f), std::logic_error);
  w.Steps(60);  // 1 s: the inner sequence is halfway
  // After the 0.5 s interval the inner sequence has had 0.5 s of its own: its first move is done
  // and its second is about to start.
  EXPECT_FLOAT_EQ(w.X(), 1.0f);
  EXPECT_NEAR(w.transform.LocalPosition().y, 0.0f, 1e-4f);
  w.Steps(15);
  EXPECT_NEAR(w.transform.LocalPosition().y, 0.5f, 1e-4f);
  w.Steps(15);
  EXPECT_FLOAT_EQ(w.transform.LocalPosition().y, 1.0f);
  EXPECT_TRUE(inner->IsComplete());
}

TEST(TweenTest, AFailingCallbackEndsItsTweenOnly) {
  TweenWorld w;
  engine::Log::ResetCounters();
  auto failing = Tweens::MoveLocal(w.transform, {1, 0, 0}, 0.1f);
  failing->OnComplete([] { throw std::runtime_error("boom"); });
  failing->Play();
  auto* other = w.world.CreateObject("other");
  Tweens::MoveLocal(other->GetTransform(), {1, 0, 0}, 0.5f)->Play();
  w.Steps(40);
  // The exception is caught and logged once instead of leaving Step(), so the other tween can go
  // on to its end.
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_FALSE(failing->IsActive());
  EXPECT_FLOAT_EQ(other->GetTransform().LocalPosition().x, 1.0f);
}

}  // namespace

/*
 * Plays a door's animator controller from the fixture content in a small world and checks states,
 * shown values and events frame by frame. Door loads the content and builds the objects; a test
 * sets parameters or calls Play, steps the world and reads the results from the view, the leaf's
 * rotation and the calls DoorLogic recorded. The expected numbers follow from frames of 1/60 s.
 * The two layers run independently: the first holds the door's states, the second a pulse on its
 * scale. The last test loads a faulty controller instead and checks the error texts.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/World.h"
#include "engine/animation/ISpriteTarget.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"
#include "support/TempFolder.h"

namespace animtest {

// Stands in for a sprite: frames are passed on as assets.
class TestFrame : public engine::Asset {};

// Shows frames, as a sprite renderer does.
class FrameView : public engine::Behaviour, public engine::ISpriteTarget {
 public:
  const engine::Asset* SpriteFrame() const override { return frame; }
  void SetSpriteFrame(const engine::Asset* sprite) override { frame = sprite; }
  const engine::Asset* frame = nullptr;
};

// Receives the door's animation events.
class DoorLogic : public engine::Behaviour {
 public:
  // What was called, with its argument and frame, in order, so a test can check timing and
  // sequence in one comparison.
  std::vector<std::string> calls;
  void OnHalfOpen(int value) { calls.push_back("half " + std::to_string(value) + " @" + Frame()); }
  void OnOpened() { calls.push_back("opened @" + Frame()); }
  void OnKnock(const std::string& sound) { calls.push_back("knock " + sound + " @" + Frame()); }
  void OnPulse() { calls.push_back("pulse @" + Frame()); }

 private:
  static std::string Frame() { return std::to_string(engine::Time::FrameCount()); }
};

}  // namespace animtest

// An animation event reaches its handler through the name registered here, so renaming a string
// cuts off the events that use it, which then only log a warning.
ENGINE_REGISTER_ASSET(animtest::TestFrame, "TestFrame")
ENGINE_REGISTER_METHOD(animtest::DoorLogic, "OnHalfOpen", &animtest::DoorLogic::OnHalfOpen)
ENGINE_REGISTER_METHOD(animtest::DoorLogic, "OnOpened", &animtest::DoorLogic::OnOpened)
ENGINE_REGISTER_METHOD(animtest::DoorLogic, "OnKnock", &animtest::DoorLogic::OnKnock)
ENGINE_REGISTER_METHOD(animtest::DoorLogic, "OnPulse", &animtest::DoorLogic::OnPulse)

namespace {

using animtest::DoorLogic;
using animtest::FrameView;
using engine::Animator;

// A ready door for one test. The members are built in the order they are declared, so the world
// exists before the objects made in it, and the database outlives the world whose components point
// at its assets.
struct Door {
  Door() {
    // EXPECT, because the ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(database.Load(std::filesystem::path(KESTRA_FIXTURES_DIR) / "content" / "animation"))
        << database.Errors().Text();
    leaf->GetTransform().SetParent(&object->GetTransform());
    // Differs from the 0 degrees at which Opening starts, so the Rebind test can tell the restored
    // pose from an animated one. It has to be set before the animator first plays.
    leaf->GetTransform().SetLocalRotation(10.0f);
    view = object->AddComponent<FrameView>();
    logic = object->AddComponent<DoorLogic>();
    animator = object->AddComponent<Animator>();
    animator->SetController(database.Find<engine::AnimatorController>("animators/Door"));
  }
  ~Door() { world.Shutdown(); }

  const engine::Asset* Frame(const char* id) const { return database.FindAsset(id); }
  std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
  float LeafRotation() const { return leaf->GetTransform().LocalRotation(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  engine::ContentDatabase database;
  engine::World world;
  engine::SceneObject* object = world.CreateObject("door");
  engine::SceneObject* leaf = world.CreateObject("Leaf");
  FrameView* view = nullptr;
  DoorLogic* logic = nullptr;
  Animator* animator = nullptr;
};

TEST(AnimatorTest, TheDefaultStateShowsItsFramesOverItsLengthAndLoops) {
  Door door;
  EXPECT_EQ(door.animator->LayerCount(), 2);
  EXPECT_EQ(door.State(), "Closed");
  EXPECT_EQ(door.State(1), "Pulse");  // no default given: the first state
  EXPECT_EQ(door.view->frame, door.Frame("frames/Closed0"));
  // Closed lasts 0.5 s, or 30 frames, and shares them between two pictures: 15 steps reach the
  // second, 30 wrap round to the first.
  door.Steps(15);
  EXPECT_EQ(door.view->frame, door.Frame("frames/Closed1"));
  door.Steps(15);
  EXPECT_EQ(door.view->frame, door.Frame("frames/Closed0"));
  engine::AnimatorStateInfo info = door.animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.nameHash, Animator::StringToHash("Closed"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_TRUE(info.loop);
  EXPECT_NEAR(info.normalizedTime, 1.0f, 1e-4f);
  door.Steps(15);
  // normalizedTime is not wrapped by a loop: 45 frames of 30 give 1.5.
  EXPECT_NEAR(door.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);
  // The second layer keys the door's own scale: 1 → 2 over half a second and back.
  EXPECT_NEAR(door.object->GetTransform().LocalScale().x, 1.5f, 1e-3f);
}

TEST(AnimatorTest, ParametersTransitionsKeyedValuesAndEvents) {
  Door door;
  door.animator->SetBool("Open", true);
  EXPECT_TRUE(door.animator->GetBool("Open"));
  door.Steps(1);  // the condition holds: Opening from frame 1
  EXPECT_EQ(door.State(), "Opening");
  // The new state's first pose is applied in the frame it is entered, replacing the leaf's own 10
  // degrees.
  EXPECT_FLOAT_EQ(door.LeafRotation(), 0.0f);
  // Opening lasts 60 frames and turns the leaf to 90 degrees, so 30 frames give 45.
  door.Steps(30);
  EXPECT_NEAR(door.LeafRotation(), 45.0f, 0.01f);
  door.Steps(30);  // the end: the event, then the exit-time transition
  EXPECT_FLOAT_EQ(door.LeafRotation(), 90.0f);
  EXPECT_EQ(door.State(), "Open");
  EXPECT_EQ(door.view->frame, door.Frame("frames/Open"));
  door.animator->SetBool("Open", false);
  door.Steps(1);
  EXPECT_EQ(door.State(), "Closed");
  // 1 + 30 + 30 + 1 + 13 steps make frame 75, one full loop of 60 after the first pulse at 15. The
  // changes in the first layer do not shift it.
  door.Steps(13);
  // Pulse events of the second layer come at 0.25 of each loop of it.
  const std::vector<std::string> expected = {"pulse @15", "half 7 @31", "opened @61", "pulse @75"};
  EXPECT_EQ(door.logic->calls, expected);
}

TEST(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
  Door door;
  door.animator->SetTrigger("Knock");
  door.Steps(1);
  EXPECT_EQ(door.State(), "Knocked");
  door.Steps(1);  // an event at time 0 is called on the first advance in the state
  EXPECT_EQ(door.logic->calls, (std::vector<std::string>{"knock tok @2"}));
  door.Steps(15);
  EXPECT_EQ(door.State(), "Closed");
  // A trigger still set would send the door back to Knocked within these frames.
  door.Steps(30);
  EXPECT_EQ(door.State(), "Closed");

  door.animator->SetTrigger("Knock");
  // Withdrawn before a step has looked at it, so no transition is fired.
  door.animator->ResetTrigger("Knock");
  door.Steps(1);
  EXPECT_EQ(door.State(), "Closed");
}

TEST(AnimatorTest, AnyStateTransitionsAndLoopExitTimes) {
  Door door;
  EXPECT_EQ(door.animator->GetInteger("Mode"), 1);
  door.animator->SetInteger("Mode", 3);
  door.Steps(1);
  EXPECT_EQ(door.State(), "Broken");
  door.Steps(5);
  EXPECT_EQ(door.State(), "Broken");  // never into the state it is in
  // The condition on Mode still holds. If the transition kept firing into Broken, the time would
  // start over and stay near 0.
  EXPECT_GT(door.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.08f);

  // Light leaves Pulse at the half of a loop once Glow is low.
  door.Steps(34);  // 40 frames: Pulse at 0.67
  // The exit time of 0.5 was already passed at frame 30, while Glow was still high, so the next
  // chance is 1.5, at frame 90.
  door.animator->SetFloat("Glow", 0.0f);
  door.Steps(49);  // 89 frames: 1.48, the half not reached yet
  EXPECT_EQ(door.State(1), "Pulse");
  door.Steps(1);  // 90 frames: 1.5
  EXPECT_EQ(door.State(1), "Dim");
  EXPECT_FLOAT_EQ(door.object->GetTransform().LocalScale().x, 0.5f);
}

TEST(AnimatorTest, PlayHasStateAndRebind) {
  Door door;
  EXPECT_TRUE(door.animator->HasState(0, "Open"));
  EXPECT_TRUE(door.animator->HasState(0, Animator::StringToHash("Knocked")));
  EXPECT_FALSE(door.animator->HasState(1, "Open"));
  // The controller has two layers, so 2 is out of range: the answer is false, not an error.
  EXPECT_FALSE(door.animator->HasState(2, "Open"));

  door.animator->Play("Opening", 0, 0.5f);
  EXPECT_EQ(door.State(), "Opening");
  EXPECT_NEAR(door.LeafRotation(), 45.0f, 0.01f);  // shown at once
  // 6 of 60 frames add 0.1 to the 0.5 given to Play, hence the 0.6 below.
  door.Steps(6);
  door.animator->Play("Opening");  // already playing: goes on where it is
  EXPECT_NEAR(door.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-3f);
  door.animator->Play("Opening", -1, 0.0f);  // a time given: starts there
  EXPECT_FLOAT_EQ(door.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

  engine::Log::ResetCounters();
  door.animator->Play("Nowhere");
  // Pulse exists, but in layer 1. Naming the wrong layer warns just like an unknown state and
  // leaves the current state alone.
  door.animator->Play("Pulse", 0);
  EXPECT_EQ(engine::Log::WarningCount(), 2);
  EXPECT_EQ(door.State(), "Opening");
  door.animator->Play(Animator::StringToHash("Dim"));  // layer -1: the layer that has it
  EXPECT_EQ(door.State(1), "Dim");

  // Both parameters are moved away from their defaults, so that the checks after Rebind show they
  // were reset.
  door.animator->SetBool("Open", true);
  door.animator->SetFloat("Glow", 3.0f);
  door.Steps(3);
  door.animator->Rebind();
  EXPECT_EQ(door.State(), "Closed");
  EXPECT_EQ(door.State(1), "Pulse");
  EXPECT_FALSE(door.animator->GetBool("Open"));
  EXPECT_FLOAT_EQ(door.animator->GetFloat("Glow"), 0.5f);
  EXPECT_FLOAT_EQ(door.LeafRotation(), 10.0f);  // the pose from before the animator first played
  EXPECT_EQ(door.view->frame, door.Frame("frames/Closed0"));
}

TEST(AnimatorTest, AnimatorsFreezeAtTimeScaleZero) {
  Door door;
  door.Steps(10);
  const float before = door.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  engine::Time::SetTimeScale(0.0f);
  door.animator->SetTrigger("Knock");
  // Frames still run at scale zero, but the animator neither advances nor takes transitions. The
  // trigger is kept and fires in the first step after time resumes.
  door.Steps(30);
  EXPECT_EQ(door.State(), "Closed");
  EXPECT_FLOAT_EQ(door.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
  engine::Time::SetTimeScale(1.0f);
  door.Steps(1);
  EXPECT_EQ(door.State(), "Knocked");
}

TEST(AnimatorTest, AnAnimatorOnRealTimePlaysOnAtTimeScaleZero) {
  Door door;
  door.animator->SetUnscaledTime(true);
  door.Steps(10);
  const float before = door.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  engine::Time::SetTimeScale(0.0f);
  door.animator->SetTrigger("Knock");
  door.Steps(1);
  EXPECT_EQ(door.State(), "Knocked");
  EXPECT_NE(door.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
  // The scale is set through Time, not on this door's world, so it is put back before the test
  // ends.
  engine::Time::SetTimeScale(1.0f);
}

TEST(AnimatorTest, BadParametersAndEventsWithoutReceiverAreWarnings) {
  Door door;
  engine::Log::ResetCounters();
  door.animator->SetFloat("Missing", 1.0f);
  door.animator->SetInteger("Open", 2);  // a bool
  EXPECT_EQ(engine::Log::WarningCount(), 2);
  door.world.Destroy(door.logic);
  // 20 steps pass the pulse at frame 15 but not the next one at 75, so exactly one warning joins
  // the two above.
  door.Steps(20);  // the pulse at 0.25 finds nobody
  EXPECT_EQ(engine::Log::WarningCount(), 3);
  EXPECT_NE(engine::Log::LastWarning().find("\"OnPulse\""), std::string::npos);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(AnimatorTest, MistakesInAControllerAreReportedAtTheirPlace) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "assets");
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before Load reads it.
  std::ofstream(folder / "project.json") << R"({"scenes": [], "sortingLayers": ["Default"], "tags": []})";
  std::ofstream(folder / "assets" / "bad.json") << R"({"assets": [{"id": "animators/Bad", "type": "AnimatorController",
    "parameters": [{"name": "Open", "type": "Bool"}],
    "layers": [{"defaultState": "Idle", "states": [
      {"name": "Shut", "events": [{"time": 2, "function": "OnShut"}],
       "properties": [{"property": "Transform.colour", "keys": [{"time": 0, "value": 1}]}],
       "transitions": [{"to": "Ajar", "conditions": [{"parameter": "Open", "mode": "Greater"}]},
                       {"to": "Shut", "conditions": [{"parameter": "Speed", "mode": "If"}]},
                       {"to": "Shut"}]}]}]}]})";
  engine::ContentDatabase database;
  // A single Load has to gather the mistakes instead of stopping at the first, since seven of them
  // are looked for in one error text.
  EXPECT_FALSE(database.Load(folder.Path()));
  const std::string all = database.Errors().Text();
  const char* prefix = "assets/bad.json#/assets/0/layers/0/";
  for (std::string expected : {
           std::string(prefix) + "defaultState: no state \"Idle\" in this layer",
           std::string(prefix) + "states/0/events/0/time: an event's time is normalised: 0 to 1",
           std::string(prefix) + "states/0/properties/0/property: no animated property \"Transform.colour\"",
           std::string(prefix) + "states/0/transitions/0/to: no state \"Ajar\" in this layer",
           std::string(prefix) + "states/0/transitions/0/conditions/0/mode: this mode does not fit the parameter \"Open\"",
           std::string(prefix) + "states/0/transitions/1/conditions/0/parameter: no parameter \"Speed\"",
           std::string(prefix) + "states/0/transitions/2: a transition without conditions needs an exit time",
       }) {
    // Searches for each message instead of comparing the whole text, so their order does not
    // matter.
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nnot in\n" << all;
  }
}

}  // namespace

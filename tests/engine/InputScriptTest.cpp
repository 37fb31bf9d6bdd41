/*
 * Feeds scripted input into a world and checks the frame in which a behaviour sees it. JSON steps
 * are parsed into a script, which goes to a headless backend that is set on the world before it is
 * stepped; a probe component then logs what Input reports. Frames count from 1, so the first Step
 * is frame 1. Other tests check the parser's error texts and the world's own feed, which takes
 * steps while the game runs.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"

namespace {

using namespace engine;

class PointerProbe : public Behaviour {
 public:
  std::vector<std::string> seen;
  void OnFrame() override {
    std::string frame = std::to_string(Time::FrameCount());
    if (Input::GetMouseButtonDown(0)) seen.push_back(frame + " down " + std::to_string(int(Input::MousePosition().x)));
    if (Input::GetMouseButtonUp(0)) seen.push_back(frame + " up");
    if (Input::GetKeyDown("Escape")) seen.push_back(frame + " escape");
    if (Input::TouchCount() > 0) seen.push_back(frame + " touch");
  }
  // Logged without a frame number, so its place in the log is what shows when it came.
  void OnFocusChanged(bool focus) override { seen.push_back(std::string("focus ") + (focus ? "on" : "off")); }
};

TEST(InputScriptTest, ScriptedStepsArriveInTheirFrames) {
  std::vector<std::string> errors;
  auto script = InputScript::Parse(R"([
    // comments are allowed
    {"frame": 2, "click": [100, 50]},
    {"frame": 4, "key": "Escape"},
    {"frame": 5, "touch": {"id": 1, "phase": "Began", "position": [3, 4]}},
    {"frame": 6, "touch": {"id": 1, "phase": "Ended", "position": [3, 4]}},
    {"frame": 6, "focus": false}
  ])", "script.json", errors);
  ASSERT_TRUE(script) << (errors.empty() ? "" : errors.front());
  World world;
  HeadlessBackend backend;
  backend.SetScript(*script);
  world.SetBackend(&backend);
  auto* probe = world.CreateObject("probe")->AddComponent<PointerProbe>();
  // The click of frame 2 is pressed there and released in frame 3. Focus is lost in frame 6 before
  // OnFrame runs, so it is logged ahead of that frame's touch, and an ended touch still counts in
  // its last frame. Frame 7 must add nothing.
  for (int i = 0; i < 7; ++i) world.Step();
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"2 down 100", "3 up", "4 escape", "5 touch", "focus off", "6 touch"}));
}

TEST(InputScriptTest, ErrorsNameTheFileAndStep) {
  std::vector<std::string> errors;
  auto script = InputScript::Parse(R"([
    {"frame": 0, "move": [1, 2]},
    {"frame": 3, "press": 7},
    {"frame": 3, "jump": true},
    {"frame": 4}
  ])", "in.json", errors);
  // One bad step fails the whole script, but parsing goes on, so the other bad steps are reported
  // too. The index after # counts from 0.
  EXPECT_FALSE(script);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "in.json#/0: \"frame\" must be a whole number from 1");
  EXPECT_EQ(errors[1], "in.json#/1: \"press\" takes a button 0, 1 or 2");
  EXPECT_EQ(errors[2], "in.json#/2: unknown action \"jump\"");
  EXPECT_EQ(errors[3], "in.json#/3: a step has exactly one action besides \"frame\"");
  errors.clear();
  EXPECT_FALSE(InputScript::Parse("{nope", "broken.json", errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"broken.json:1:3: not valid JSON: syntax error while parsing object key - "
                                               "invalid literal; last read: '{no'; expected string literal"}));
}


namespace {

TEST(InputScriptTest, TypedTextLastsOneFrame) {
  std::vector<std::string> errors;
  auto script = engine::InputScript::Parse(R"([{"frame": 2, "text": "Zoë"}, {"frame": 3, "text": 5}])", "t.json", errors);
  EXPECT_FALSE(script);
  EXPECT_EQ(errors, (std::vector<std::string>{"t.json#/1: \"text\" takes the typed text as a string"}));
  errors.clear();
  script = engine::InputScript::Parse(R"([{"frame": 2, "text": "Zoë"}])", "t.json", errors);
  ASSERT_TRUE(script);
  engine::World world;
  engine::HeadlessBackend backend;
  backend.SetScript(*script);
  world.SetBackend(&backend);
  std::vector<std::string> typed;
  for (int i = 0; i < 3; ++i) {
    world.Step();
    // Read between steps: the text stays readable after its frame until the next Step.
    typed.push_back(engine::Input::TypedText());
  }
  EXPECT_EQ(typed, (std::vector<std::string>{"", "Zoë", ""}));
}

}  // namespace

TEST(InputScriptTest, TheWorldsInputFeedActsLikeAPersonsPointer) {
  // A bot queues its clicks while the game runs; they arrive in the frames it names, after the
  // backend's own input, and old steps are forgotten.
  World world;
  HeadlessBackend backend;
  world.SetBackend(&backend);
  auto* probe = world.CreateObject("probe")->AddComponent<PointerProbe>();
  world.Step();
  InputScript::Step click;
  // The first Step made the count 1, so the click is due in frame 2 and its release in frame 3.
  // The loop below ends with frame 4, when the feed must be empty.
  click.frame = Time::FrameCount() + 1;
  click.action = "click";
  click.position = {320, 200};
  world.InputFeed().Add(click);
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"2 down 320", "3 up"}));
  EXPECT_TRUE(world.InputFeed().Steps().empty());
}

}  // namespace

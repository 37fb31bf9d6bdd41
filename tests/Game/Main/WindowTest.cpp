/*
 * Takes three windows of one scene through opening, stacking, closing and destruction. The current
 * window and the stack of covered ones are static state shared by the windows: showing one covers
 * the current window and hides it, closing one brings back the top of the stack. Both run as timed
 * scale animations, so a test lets frames pass before it reads the result.
 */
#include "Game/Main/Window.h"

#include <gtest/gtest.h>

#include "Game/Level/GameLevelWorld.h"
#include "Game/Main/IWindowBackdrop.h"

namespace {

using gameleveltest::GameLevelWorld;
using Main::Window;

const char* kWindowAssets = R"([
  {"id": "triggers/Complete", "type": "LevelTrigger", "eventType": "LevelComplete"},
  {"id": "levels/Plain", "type": "KestraLevelConfig", "levelEndTrigger": "triggers/Complete"}
])";

// The component sits on the active parent and opens the inactive child, found by its id: window A
// opens "#ABox".
std::string WindowObject(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Window", "window": "#)" + name + R"(Box"}],
    "children": [{"id": ")" + name + R"(Box", "name": ")" + name + R"(Box", "active": false}]})";
}

leveltest::LevelContent WindowContent() {
  leveltest::LevelContent content;
  content.assets = kWindowAssets;
  content.objects = gameleveltest::LevelScene("levels/Plain", WindowObject("A") + ", " + WindowObject("B") + ", " +
                                                                   WindowObject("C"));
  return content;
}

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    EXPECT_TRUE(game.Build());
    a = game.ComponentOn<Window>("A");
    b = game.ComponentOn<Window>("B");
    c = game.ComponentOn<Window>("C");
  }
  // The tweens run on real time, a tenth of a second (six frames) each; closing one window and
  // reopening the one below takes two.
  void Settle() { game.Frames(15); }
  // Active content is not enough: during an animation the scale is below 1, so a window counts as
  // open only at full size.
  static bool Open(const Window* window) {
    return window->Content()->ActiveSelf() && window->Content()->GetTransform().LocalScale().x == 1.0f;
  }

  GameLevelWorld game{WindowContent(), 1, 1.0 / 60.0};
  Window* a = nullptr;
  Window* b = nullptr;
  Window* c = nullptr;
};

TEST_F(WindowTest, ShowOpensTheWindowWithAScaleAnimation) {
  a->Show();
  EXPECT_EQ(Window::CurrentWindow(), a);
  EXPECT_TRUE(a->Content()->ActiveSelf());
  // The content is active at once but starts at scale 0 and grows as frames run.
  EXPECT_EQ(a->Content()->GetTransform().LocalScale().x, 0.0f);
  EXPECT_FALSE(a->AnimationComplete());
  Settle();
  EXPECT_TRUE(Open(a));
  EXPECT_TRUE(a->AnimationComplete());
}

TEST_F(WindowTest, ClosingAWindowReopensTheOneBelow) {
  a->Show();
  Settle();
  b->Show();
  Settle();
  EXPECT_EQ(Window::CurrentWindow(), b);
  EXPECT_FALSE(a->Content()->ActiveSelf());
  // The stack holds only the covered windows; the current one is not in it, hence {a} and not {a,
  // b}.
  EXPECT_EQ(Window::WindowsStack(), (std::vector<Window*>{a}));
  b->Close();
  Settle();
  EXPECT_FALSE(b->Content()->ActiveSelf());
  EXPECT_EQ(Window::CurrentWindow(), a);
  EXPECT_TRUE(Open(a));
  EXPECT_TRUE(Window::WindowsStack().empty());
  a->Close();
  Settle();
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
  EXPECT_FALSE(a->Content()->ActiveSelf());
}

TEST_F(WindowTest, ThreeDeepTheStackUnwindsInOrder) {
  // No frames run between the three calls, so a and b are covered while still opening, and the
  // order must hold all the same.
  a->Show();
  b->Show();
  c->Show();
  Settle();
  EXPECT_EQ(Window::WindowsStack(), (std::vector<Window*>{a, b}));
  c->Close();
  Settle();
  EXPECT_EQ(Window::CurrentWindow(), b);
  b->Close();
  Settle();
  EXPECT_EQ(Window::CurrentWindow(), a);
  EXPECT_TRUE(Open(a));
}

TEST_F(WindowTest, ShowingTheCurrentWindowAgainDoesNotStackIt) {
  a->Show();
  a->Show();
  Settle();
  EXPECT_TRUE(Window::WindowsStack().empty());
  a->Close();
  Settle();
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
}

TEST_F(WindowTest, FakeAnimatedShowShowsAtOnce) {
  a->FakeAnimatedShow();
  EXPECT_TRUE(Open(a));
  EXPECT_TRUE(a->AnimationComplete());
}

TEST_F(WindowTest, ADestroyedWindowEmptiesTheStack) {
  a->Show();
  b->Show();
  Settle();
  // c was never shown, yet its destruction clears the current window and the stack that a and b
  // had filled.
  game.world.Destroy(&c->GetSceneObject());
  game.Frames(1);
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
  EXPECT_TRUE(Window::WindowsStack().empty());
}

// A scene's backdrop that counts how often it was asked to go away.
class CountingBackdrop : public engine::Behaviour, public Main::IWindowBackdrop {
 public:
  void Hide() override { ++hidden; }
  int hidden = 0;
};

TEST_F(WindowTest, OnlyTheFirstWindowOverAnEmptyStackHidesTheBackdrop) {
  auto* backdrop = game.world.CreateObject("Backdrop")->AddComponent<CountingBackdrop>();
  a->Show();
  EXPECT_EQ(backdrop->hidden, 1);
  b->Show();
  Settle();
  b->Close();
  Settle();
  // b opened over a, and a came back after it, without another call. Only when a is closed too
  // does the next Show count again.
  EXPECT_EQ(backdrop->hidden, 1);
  a->Close();
  Settle();
  c->Show();
  EXPECT_EQ(backdrop->hidden, 2);
}

}  // namespace

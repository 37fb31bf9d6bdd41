/*
 * Covers what closing the options window does after the tutorial toggle has been changed. Each
 * test stores the opposite "tutorial" count before the scene is built, shows the options, flips
 * the toggle and calls CloseWithEnabledTutor. Switching on leads to the confirmation window with
 * the options stacked under it; switching off leaves no window current.
 */
#include <gtest/gtest.h>

#include "Game/Main/MenuWorld.h"
#include "Game/Main/Options.h"
#include "engine/ui/Toggle.h"

namespace {

using menutest::MenuWorld;
using menutest::SmallContent;

// Options with a tutorial confirmation window, as levels have it.
const char* kScene = R"([
  {"id": "options", "name": "Options", "components": [{"type": "Options", "window": "#box",
     "tutorialToggle": "#tutorials/Toggle", "tutorConfirmationsWindow": "#confirm/Window"}],
   "children": [{"id": "box", "name": "Box", "active": false, "children": [
     {"id": "tutorials", "name": "Tutorials", "components": [{"type": "Toggle", "onValueChanged": [{"target": "#options", "component": "Options", "method": "OnTutorialChange"}]}]}]}]},
  {"id": "confirm", "name": "Confirm", "components": [{"type": "Window", "window": "#confirmBox"}],
   "children": [{"id": "confirmBox", "name": "ConfirmBox", "active": false}]}
])";

TEST(OptionsConfirmationTest, SwitchingTutorialsOnAsksForConfirmationInsteadOfClosing) {
  SmallContent content(kScene);
  MenuWorld game({}, content.Path());
  game.Prepare({"Ann"});
  // The count starts at 0, so the 1 read back further down has to come from the toggle, whose
  // value change kScene wires to OnTutorialChange on the options.
  MenuWorld::Player()->SavePersistentResourceCount("tutorial", 0.0f);
  ASSERT_TRUE(game.Build(3));
  auto* options = game.Component<Main::Options>("Options");
  auto* confirm = game.Component<Main::Window>("Confirm");
  options->Show();
  game.Settle();
  game.Component<engine::ui::Toggle>("Tutorials")->SetIsOn(true);
  EXPECT_EQ(game.ReadFile("Ann")->GetPersistentResourceCount("tutorial"), 1.0f);
  options->CloseWithEnabledTutor();
  EXPECT_EQ(Main::Window::CurrentWindow(), confirm);
  // The options wait on the stack instead of being closed, which is what lets them come back once
  // the confirmation closes.
  EXPECT_EQ(Main::Window::WindowsStack(), (std::vector<Main::Window*>{options}));
}

TEST(OptionsConfirmationTest, TutorialsSwitchedOffCloseAtOnce) {
  SmallContent content(kScene);
  MenuWorld game({}, content.Path());
  game.Prepare({"Ann"});
  MenuWorld::Player()->SavePersistentResourceCount("tutorial", 1.0f);
  ASSERT_TRUE(game.Build(3));
  auto* options = game.Component<Main::Options>("Options");
  options->Show();
  game.Settle();
  game.Component<engine::ui::Toggle>("Tutorials")->SetIsOn(false);
  options->CloseWithEnabledTutor();
  // Gives the close its frames before the current window is read.
  game.Settle();
  EXPECT_EQ(Main::Window::CurrentWindow(), nullptr);
}

}  // namespace

/*
 * Builds three toggles in a row under one group and checks which are on after clicks and direct
 * calls, with and without permission to switch all off. Each toggle's listener writes its index
 * and a plus or minus into one shared list, so the tests can check the order of changes as well as
 * the final states. A test must call Build before anything else, since the fixture starts without
 * a group.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

class ToggleGroupTest : public ::testing::Test {
 protected:
  void Build(bool allowSwitchOff) {
    SceneObject* groupObject = scene.Element("Group", nullptr, {0.5f, 0.5f}, {0, 0}, {600, 100});
    group = groupObject->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(allowSwitchOff);
    for (int i = 0; i < 3; ++i) {
      SceneObject* object = scene.Element("T" + std::to_string(i), groupObject, {0.5f, 0.5f},
                                          {static_cast<float>(i - 1) * 200.0f, 0.0f}, {100, 100});
      object->AddComponent<ui::Image>();
      SceneObject* check = scene.Element("Check", object, {0.5f, 0.5f}, {0, 0}, {50, 50});
      auto* toggle = object->AddComponent<Toggle>();
      toggle->SetGroup(group);
      // Attached before the first frame runs, so the group's own choice of a first toggle is
      // recorded too, as "0+".
      toggle->OnValueChanged().AddListener([this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
      checks.push_back(check->AddComponent<ui::Image>());
      toggle->SetCheckGraphic(checks.back());
      toggles.push_back(toggle);
    }
    scene.world.Step();
  }
  // Clicks the i-th toggle (screen x 760, 960, 1160).
  void Click(int i) {
    // Run adds the current frame count to the script's frame, so the same script works for one
    // click after another.
    scene.Run(R"([{"frame": 1, "click": [)" + std::to_string(760 + 200 * i) + R"(, 540]}])", 2);
  }
  std::vector<bool> States() const {
    std::vector<bool> on;
    for (Toggle* t : toggles) on.push_back(t->IsOn());
    return on;
  }

  uitest::UiScene scene;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<ui::Image*> checks;
  std::vector<std::string> changes;
};

TEST_F(ToggleGroupTest, OneToggleIsOnAndStaysOnWithoutSwitchOff) {
  Build(false);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));  // a group with none on starts with the first
  Click(2);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  Click(2);  // clicking the one that is on keeps it on
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  Click(1);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  // The old toggle reports off before the new one reports on, and the second click on toggle 2
  // leaves no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+", "2-", "1+"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
}

TEST_F(ToggleGroupTest, WithSwitchOffAllMayBeOff) {
  Build(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(group->AnyTogglesOn());
  Click(0);
  Click(0);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  // Setting a toggle from code obeys the group as a click does: turning 2 on first turns 1 off.
  toggles[1]->SetIsOn(true);
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+", "1-", "2+", "2-"}));
}

TEST_F(ToggleGroupTest, TheCheckMarkShowsTheStateAndALeavingToggleLeavesTheGroup) {
  Build(false);
  EXPECT_TRUE(checks[0]->Enabled());
  EXPECT_FALSE(checks[1]->Enabled());
  // Toggle 0 is on when it is deactivated. Having left the group, it is not switched off when
  // toggle 1 goes on.
  toggles[0]->GetSceneObject().SetActive(false);
  EXPECT_EQ(group->Toggles().size(), 2u);
  toggles[1]->SetIsOn(true);
  EXPECT_TRUE(checks[1]->Enabled());
  EXPECT_TRUE(toggles[0]->IsOn());  // not in the group while inactive
}

}  // namespace

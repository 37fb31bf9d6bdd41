#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

// What the level's pointer pass would do: it sees a press only when the UI has not taken it.
class LevelStandIn : public Behaviour {
 public:
  std::vector<std::string> seen;
  void OnFrame() override {
    if (EventSystem::PointerTakenThisFrame()) return;
    if (Input::GetMouseButtonDown(0)) seen.push_back("down");
    if (Input::GetMouseButtonUp(0)) seen.push_back("up");
  }
};

// Writes down the pointer hooks it gets, each as "<object> <hook>".
class HookRecorder : public Behaviour {
 public:
  explicit HookRecorder(std::vector<std::string>* log, bool takesPresses = true) : _log(log), _takes(takesPresses) {}
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData& data) override { Pass(data, "down"); }
  void OnPointerUp(PointerEventData& data) override { Pass(data, "up"); }
  void OnPointerClick(PointerEventData& data) override { Pass(data, "click"); }

 private:
  void Note(const std::string& hook) { _log->push_back(GetSceneObject().Name() + " " + hook); }
  void Pass(PointerEventData& data, const std::string& hook) {
    Note(hook);
    if (!_takes) Behaviour::OnPointerClick(data);  // passes it on to the parents
  }
  std::vector<std::string>* _log;
  bool _takes;
};

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() {
    level = scene.world.CreateObject("Level")->AddComponent<LevelStandIn>();
    buttonObject = scene.Element("OK", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100});
    buttonObject->AddComponent<ui::Image>();
    button = buttonObject->AddComponent<Button>();
    button->OnClick().AddListener([this] { ++clicks; });
  }

  uitest::UiScene scene;
  LevelStandIn* level = nullptr;
  SceneObject* buttonObject = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(EventSystemTest, AClickTakenByAButtonDoesNotReachTheLevel) {
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(level->seen.empty());
  ASSERT_NE(EventSystem::Current(), nullptr);
  EXPECT_EQ(EventSystem::Current()->Hovered(), buttonObject);

  scene.Run(R"([{"frame": 1, "click": [100, 100]}])", 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(level->seen, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(EventSystem::PointerOverUI());
}

TEST_F(EventSystemTest, APressOnTheUiKeepsItsReleaseFromTheLevelAndReleasingElsewhereIsNoClick) {
  scene.Run(R"([{"frame": 1, "move": [960, 540]}, {"frame": 2, "press": 0}, {"frame": 3, "move": [100, 100]},
                {"frame": 4, "release": 0}])", 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(level->seen.empty());
}

TEST_F(EventSystemTest, ADisabledButtonStillTakesThePointerButDoesNotClick) {
  button->SetInteractable(false);
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(level->seen.empty());
  EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
}

TEST_F(EventSystemTest, TheTopmostGraphicIsHitFirst) {
  std::vector<std::string> log;
  // A later sibling covering the button's right half, and a canvas over everything at the far left.
  SceneObject* cover = scene.Element("Cover", nullptr, {0.5f, 0.5f}, {50, 0}, {100, 100});
  cover->AddComponent<ui::Image>();
  cover->AddComponent<HookRecorder>(&log);
  SceneObject* topCanvas = scene.world.CreateObject("Top");
  topCanvas->AddComponent<Canvas>()->SetSortingOrder(5);
  SceneObject* banner = scene.Element("Banner", topCanvas, {0.5f, 0.5f}, {-80, 0}, {40, 400});
  banner->AddComponent<ui::Image>();
  banner->AddComponent<HookRecorder>(&log);
  // The main canvas is drawn above the new one once its order is higher.
  scene.Run(R"([{"frame": 1, "click": [990, 540]}, {"frame": 3, "click": [880, 540]}, {"frame": 5, "click": [920, 540]}])",
            7);
  EXPECT_EQ(clicks, 1);  // only the third click, on the button's uncovered part
  EXPECT_EQ(log, (std::vector<std::string>{"Cover enter", "Cover down", "Cover up", "Cover click", "Cover exit",
                                           "Banner enter", "Banner down", "Banner up", "Banner click", "Banner exit"}));
  log.clear();
  scene.canvas->SetSortingOrder(9);
  scene.Run(R"([{"frame": 1, "click": [880, 540]}])", 3);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, HooksBubbleToTheFirstTakerAndEnterReachesEveryParent) {
  std::vector<std::string> log;
  buttonObject->AddComponent<HookRecorder>(&log);
  SceneObject* label = scene.Element("Label", buttonObject, {0.5f, 0.5f}, {0, 0}, {100, 50});
  label->AddComponent<ui::Image>();
  label->AddComponent<HookRecorder>(&log, false);  // notes everything, passes presses on
  scene.Run(R"([{"frame": 1, "click": [960, 540]}, {"frame": 3, "move": [1500, 540]}])", 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Label enter", "OK enter", "Label down", "OK down", "OK up", "Label click",
                                           "OK click", "Label exit", "OK exit"}));
}

TEST_F(EventSystemTest, APassThroughGraphicLetsThePointerReachWhatIsBelow) {
  SceneObject* glass = scene.Element("Glass", nullptr, {0.5f, 0.5f}, {0, 0}, {800, 800});
  glass->AddComponent<ui::Image>()->SetRaycastTarget(false);
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WhatAScrollViewClipsAwayIsNotHit) {
  // A view from y 140 to 340 with a 1000 high content centred on it; the item sits 300 above the
  // content's centre, at y 540, over the OK button but outside the view.
  SceneObject* view = scene.Element("View", nullptr, {0.5f, 0.5f}, {0, -300}, {400, 200});
  view->AddComponent<ui::Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  SceneObject* content = scene.Element("Content", view, {0.5f, 0.5f}, {0, 0}, {400, 1000});
  scroll->SetContent(&RectTransform::Of(*content));
  SceneObject* item = scene.Element("Item", content, {0.5f, 0.5f}, {0, 300}, {100, 50});
  item->AddComponent<ui::Image>();
  int itemClicks = 0;
  item->AddComponent<Button>()->OnClick().AddListener([&] { ++itemClicks; });
  scene.Run(R"([{"frame": 1, "click": [960, 540]}])", 3);
  EXPECT_EQ(itemClicks, 0);
  EXPECT_EQ(clicks, 1);
  // Scrolled so that the content's bottom is 700 below the view's: the item is in the view's middle.
  scroll->SetVerticalNormalizedPosition(0.875f);
  EXPECT_NEAR(RectTransform::Of(*item).WorldRect().Center().y, 240.0f, 0.01f);
  scene.Run(R"([{"frame": 1, "click": [960, 240]}])", 3);
  EXPECT_EQ(itemClicks, 1);
}

TEST_F(EventSystemTest, OneEventSystemComesWithTheFirstCanvas) {
  scene.world.Step();
  EXPECT_EQ(scene.world.FindObjectsOfType<EventSystem>().size(), 1u);
  scene.world.CreateObject("Second")->AddComponent<Canvas>();
  EXPECT_EQ(scene.world.FindObjectsOfType<EventSystem>().size(), 1u);
}

}  // namespace

// The small UI effects: the pulsing scale, the sliding panels and the self-scrolling view, each at
// time scale 1 and 0.
#include <gtest/gtest.h>

#include "Game/Presentation/AutoScroll.h"
#include "Game/Presentation/PulseAnimator.h"
#include "Game/Presentation/UIMove.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiScene.h"

namespace {

using Presentation::AutoScroll;
using Presentation::PulseAnimator;
using Presentation::UIMove;

// The parameter is the time scale. Each test runs once with the game clock running and once with
// it stopped, so an effect that ignores the clock must give the same numbers in both runs.
class UiEffectsTest : public ::testing::TestWithParam<float> {
 protected:
  // The scene member is already built when this body runs, so the scale is in place before the
  // first frame.
  UiEffectsTest() { scene.world.GetTime().timeScale = GetParam(); }
  void Frames(int count) { scene.Run("[]", count); }
  uitest::UiScene scene;
};

TEST_P(UiEffectsTest, APulseGrowsToOnePlusTheAmplitudeShrinksToOneLessAndGrowsAgainEveryFrame) {
  engine::SceneObject* badge = scene.Element("Badge", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* pulse = badge->AddComponent<PulseAnimator>();
  pulse->amplitude = 0.1f;
  pulse->speed = 50.0f;  // 0.05 a frame
  Frames(1);
  EXPECT_NEAR(badge->GetTransform().LocalScale().x, 1.05f, 1e-4);
  Frames(1);
  EXPECT_NEAR(badge->GetTransform().LocalScale().x, 1.10f, 1e-4);
  float smallest = 2.0f;
  float largest = 0.0f;
  // From 1.10 a full swing down to 0.85 and up again is at most about a dozen steps of 0.05, so
  // twenty frames meet both bounds. The turn may come a step late, since rounding decides whether
  // 1.10 counts as past the bound.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    smallest = std::min(smallest, badge->GetTransform().LocalScale().x);
    largest = std::max(largest, badge->GetTransform().LocalScale().x);
  }
  // It turns once past the bound, so by at most one step beyond it.
  EXPECT_LE(smallest, 0.9f + 1e-4f);
  EXPECT_GE(smallest, 0.85f - 1e-4f);
  EXPECT_GE(largest, 1.1f - 1e-4f);
  EXPECT_LE(largest, 1.15f + 1e-4f);
}

TEST_P(UiEffectsTest, APanelOpensOnlyAsTheGameClockRunsAndOneOpenPanelShutsTheOther) {
  engine::SceneObject* a = scene.Element("A", nullptr, {0.5f, 0.5f}, {-100, 0}, {100, 100});
  engine::SceneObject* b = scene.Element("B", nullptr, {0.5f, 0.5f}, {-100, 200}, {100, 100});
  auto* panelA = a->AddComponent<UIMove>();
  auto* panelB = b->AddComponent<UIMove>();
  // Both panels travel 100 units sideways, each at its own height, so their moves take equally
  // long.
  for (UIMove* p : {panelA, panelB}) {
    p->startPos = {-100, p == panelA ? 0.0f : 200.0f};
    p->endPos = {0, p == panelA ? 0.0f : 200.0f};
    p->speed = 100.0f;  // 100 units at speed 100: a hundredth of a second
  }
  // One frame lets the panels settle in their closed state before the first Forward.
  Frames(1);
  EXPECT_EQ(panelA->Dir(), UIMove::Direction::Close);
  panelA->Forward();
  Frames(5);
  if (GetParam() == 0.0f) {
    EXPECT_EQ(panelA->Dir(), UIMove::Direction::Forward);  // frozen with the game clock
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*a).AnchoredPosition().x, -100.0f);
    // With the clock stopped no panel ever reaches Open, so the steps below apply only to the
    // running case.
    return;
  }
  EXPECT_EQ(panelA->Dir(), UIMove::Direction::Open);
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*a).AnchoredPosition().x, 0.0f);
  panelB->Forward();
  Frames(5);
  EXPECT_EQ(panelB->Dir(), UIMove::Direction::Open);
  // Nothing was called on A: opening B is what sent it back to its start position.
  EXPECT_EQ(panelA->Dir(), UIMove::Direction::Close);
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*a).AnchoredPosition().x, -100.0f);
  panelB->Forward();  // open: shuts
  Frames(5);
  EXPECT_EQ(panelB->Dir(), UIMove::Direction::Close);
  panelA->Forward();
  panelA->Forward();  // while it moves, nothing
  // Checked before another frame runs, so the second call must neither turn the panel round nor
  // finish its move.
  EXPECT_EQ(panelA->Dir(), UIMove::Direction::Forward);
  // Unlike Forward, this takes effect on a panel that is still moving.
  panelA->HideAll();
  Frames(5);
  EXPECT_EQ(panelA->Dir(), UIMove::Direction::Close);
}

// The names are spelled out because a test name may hold only letters, digits and underscores,
// which rules out the point in 1.0.
INSTANTIATE_TEST_SUITE_P(TimeScales, UiEffectsTest, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0.0f ? std::string("Paused") : std::string("Running"); });

// Together with the case above, where speed 100 takes a hundredth of a second, this fixes the
// duration as distance over speed squared: 100 / (2 × 2) = 25 seconds.
TEST(UIMoveTimingTest, AtSpeedTwoAHundredUnitsTakeTwentyFiveSeconds) {
  uitest::UiScene scene;
  engine::SceneObject* a = scene.Element("A", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* panel = a->AddComponent<UIMove>();
  panel->startPos = {0, 0};
  panel->endPos = {100, 0};
  panel->speed = 2.0f;
  scene.Run("[]", 1);
  panel->Forward();
  // 24 of 25 seconds at 60 frames a second is 24 / 25 = 0.96 of the way. The 62 frames that follow
  // cover the last second with two to spare.
  scene.Run("[]", 60 * 24);
  EXPECT_EQ(panel->Dir(), UIMove::Direction::Forward);
  EXPECT_NEAR(panel->normalizedTime, 0.96f, 0.01f);
  scene.Run("[]", 62);
  EXPECT_EQ(panel->Dir(), UIMove::Direction::Open);
  EXPECT_NEAR(engine::ui::RectTransform::Of(*a).AnchoredPosition().x, 100.0f, 1e-3);
}

// A view onto content five times its height.
struct ScrollingList {
  explicit ScrollingList(uitest::UiScene& scene) {
    engine::SceneObject* view = scene.Element("View", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 200});
    view->AddComponent<engine::ui::Image>();
    scroll = view->AddComponent<engine::ui::ScrollRect>();
    engine::SceneObject* content = scene.Element("Content", view, {0.5f, 0.5f}, {0, 0}, {400, 1000});
    scroll->SetContent(&engine::ui::RectTransform::Of(*content));
    auto_ = view->AddComponent<AutoScroll>();
    auto_->speed = 20.0f;  // a tenth of the way every physics step: ten steps to the bottom
  }
  engine::ui::ScrollRect* scroll = nullptr;
  // The trailing underscore is needed because auto is a keyword.
  AutoScroll* auto_ = nullptr;
};

TEST(AutoScrollTest, ScrollsDownFromTheTopEveryPhysicsStepAndStopsAtTheBottom) {
  uitest::UiScene scene;
  ScrollingList list(scene);
  // One frame of 1/60 s is shorter than a physics step of 0.02 s, so nothing has scrolled yet.
  scene.Run("[]", 1);
  EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 1.0f, 1e-4);
  scene.Run("[]", 3);  // 1/60 s frames, 0.02 s steps: three steps by the end of the fourth frame
  EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 0.7f, 1e-3);
  // Half a second holds about 25 steps, and seven are enough to reach the bottom.
  scene.Run("[]", 30);
  EXPECT_LE(list.scroll->VerticalNormalizedPosition(), 0.0f + 1e-4f);
  EXPECT_TRUE(list.auto_->IsStoped());
}

TEST(AutoScrollTest, FrozenWithTheGameClockButAPauseStillEndsAfterThreeRealSeconds) {
  uitest::UiScene scene;
  ScrollingList list(scene);
  scene.world.GetTime().timeScale = 0.0f;
  scene.Run("[]", 30);
  EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 1.0f, 1e-4);
  list.auto_->PauseScroll();
  EXPECT_TRUE(list.auto_->IsPaused());
  // 30 stopped frames came before the pause and do not count towards it. 179 frames are 2.98
  // seconds and 181 are 3.02, so the pause must end between the two checks.
  scene.Run("[]", 179);
  EXPECT_TRUE(list.auto_->IsPaused());
  scene.Run("[]", 2);
  EXPECT_FALSE(list.auto_->IsPaused());
}

TEST(AutoScrollTest, APauseAfterTheBottomAndAScrollBackUpStartsScrollingAgainAfterThreeSeconds) {
  uitest::UiScene scene;
  ScrollingList list(scene);
  // 40 frames are 0.67 seconds, about 33 physics steps where ten would do.
  scene.Run("[]", 40);
  ASSERT_TRUE(list.auto_->IsStoped());
  list.auto_->PauseScroll();
  list.scroll->SetVerticalNormalizedPosition(0.5f);  // the reader scrolls back up
  // 170 frames are 2.83 seconds, still inside the pause. The 12 after them pass the three seconds
  // and leave time for at least one step down from 0.5.
  scene.Run("[]", 170);
  EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);  // held for three seconds
  scene.Run("[]", 12);
  EXPECT_FALSE(list.auto_->IsStoped());
  EXPECT_LT(list.scroll->VerticalNormalizedPosition(), 0.5f);
}

}  // namespace

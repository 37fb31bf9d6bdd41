/*
 * Places sized children under a panel with a horizontal, vertical or grid layout group and
 * compares the rectangles they end up with. Each test adds a group, then the children, and reads
 * positions through Rects, which steps the world first so that changed settings take effect.
 * Rectangles are x, y, width, height with y growing upwards, so the top row has the largest y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A 400x300 panel in the middle of the screen: from (760, 390) to (1160, 690).
class LayoutGroupTest : public ::testing::Test {
 protected:
  LayoutGroupTest() { panel = scene.Element("Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 300}); }
  void AddChildren(const std::vector<Vector2>& sizes) {
    for (size_t i = 0; i < sizes.size(); ++i) {
      children.push_back(&RectTransform::Of(*scene.Element("C" + std::to_string(i), panel, {0.5f, 0.5f}, {0, 0}, sizes[i])));
    }
  }
  std::vector<Rect> Rects() {
    scene.world.Step();
    std::vector<Rect> rects;
    // Inactive children keep their entry in the result, so indexes still match the order of
    // adding.
    for (RectTransform* child : children) rects.push_back(child->WorldRect());
    return rects;
  }

  uitest::UiScene scene;
  SceneObject* panel = nullptr;
  std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, HorizontalRowsFromTheLeftAligned) {
  auto* group = panel->AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(10);
  group->SetPadding({20, 0, 30, 0});
  group->SetChildAlignment(TextAnchor::MiddleLeft);
  AddChildren({{100, 50}, {60, 100}});
  // The padding takes 20 on the left and 30 at the top, leaving y 390..660; both children are
  // centred on 525.
  EXPECT_EQ(Rects(), (std::vector<Rect>{{780, 500, 100, 50}, {890, 475, 60, 100}}));
  group->SetChildAlignment(TextAnchor::LowerRight);
  EXPECT_EQ(Rects(), (std::vector<Rect>{{990, 390, 100, 50}, {1100, 390, 60, 100}}));
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  // Controlled children share the room equally whatever their own size: (380 - 10) / 2 = 185 wide
  // and 300 - 30 = 270 high.
  EXPECT_EQ(Rects(), (std::vector<Rect>{{780, 390, 185, 270}, {975, 390, 185, 270}}));
}

TEST_F(LayoutGroupTest, VerticalColumnsFromTheTop) {
  auto* group = panel->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(5);
  group->SetChildAlignment(TextAnchor::UpperCenter);
  AddChildren({{100, 50}, {200, 40}, {50, 20}});
  EXPECT_EQ(Rects(), (std::vector<Rect>{{910, 640, 100, 50}, {860, 595, 200, 40}, {935, 570, 50, 20}}));
  children[1]->GetSceneObject().SetActive(false);  // inactive children take no room
  EXPECT_EQ(Rects()[2], (Rect{935, 615, 50, 20}));
}

TEST_F(LayoutGroupTest, GridFillsRowsOrColumnsFromItsStartCorner) {
  auto* group = panel->AddComponent<GridLayoutGroup>();
  group->SetCellSize({100, 100});
  group->SetSpacing({10, 10});
  AddChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
  // Flexible: three 100 cells fit in 400 with 10 apart.
  EXPECT_EQ(Rects(), (std::vector<Rect>{{760, 590, 100, 100}, {870, 590, 100, 100}, {980, 590, 100, 100},
                                        {760, 480, 100, 100}}));
  group->SetConstraint(GridConstraint::FixedColumnCount, 2);
  group->SetStartCorner(GridCorner::LowerRight);
  // The two-by-two block is 210 wide and stays at the panel's upper left; the start corner changes
  // just the order within it.
  EXPECT_EQ(Rects(), (std::vector<Rect>{{870, 480, 100, 100}, {760, 480, 100, 100}, {870, 590, 100, 100},
                                        {760, 590, 100, 100}}));
  group->SetStartCorner(GridCorner::UpperLeft);
  group->SetStartAxis(GridAxis::Vertical);
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  // Now the block is centred, starting at 960 - 105 = 855 and 540 - 105 = 435, and filled column
  // by column.
  EXPECT_EQ(Rects(), (std::vector<Rect>{{855, 545, 100, 100}, {855, 435, 100, 100}, {965, 545, 100, 100},
                                        {965, 435, 100, 100}}));
}

}  // namespace

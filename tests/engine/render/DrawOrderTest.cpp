// The order the draw pass takes renderables, overlays and cameras in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SortingLayers.h"
#include "engine/World.h"

namespace {

// A renderable that answers with whatever keys it was built with, so a case can choose layer,
// order and creation number without a world. Draw is empty because only the sequence is checked,
// and `name` is what identifies an item in the result.
struct Item final : engine::Renderable {
  Item(std::string n, std::string l, int o, long long c, bool v = true)
      : name(std::move(n)), layer(std::move(l)), order(o), creation(c), visible(v) {}
  const std::string& SortingLayer() const override { return layer; }
  int SortingOrder() const override { return order; }
  long long CreationOrder() const override { return creation; }
  bool Visible() const override { return visible; }
  void Draw(engine::DrawContext&, const engine::Camera&) override {}
  std::string name;
  std::string layer;
  int order;
  long long creation;
  bool visible;
};

// The layer names are static state shared by all tests in the process. Tying them to a scope
// empties the list again on every way out of the test, so one test's layers don't change the next
// one's sorting.
struct Layers {
  explicit Layers(std::vector<std::string> names) { engine::SortingLayers::SetNames(std::move(names)); }
  ~Layers() { engine::SortingLayers::SetNames({}); }
};

struct OrderCase {
  const char* what;
  std::vector<Item> items;  // in registration order
  // Expected names, first drawn first, so the last one ends up on top. Hidden items don't appear
  // here.
  std::vector<std::string> drawn;
};

class DrawOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrderTest, SortsByLayerThenOrderThenCreation) {
  Layers layers({"Background", "Default", "Units", "UI"});
  // A copy, since GetParam() is const and the pass takes pointers to mutable renderables. The
  // vector must not grow after this, or the pointers in `registered` would dangle.
  std::vector<Item> items = GetParam().items;
  std::vector<engine::Renderable*> registered;
  for (Item& item : items) registered.push_back(&item);
  std::vector<std::string> drawn;
  // The downcast holds because only Items were registered above.
  for (engine::Renderable* r : engine::RenderPass::DrawOrder(registered)) drawn.push_back(static_cast<Item*>(r)->name);
  EXPECT_EQ(drawn, GetParam().drawn) << GetParam().what;
}

// Each case lets one key decide while another points the other way. In the first, "back" has order
// 999 and still comes first because Background leads the layer list. In the unknown layer case,
// "stranger" counts as Default, so its order 0 puts it before "default" with order 1 but after
// "back".
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(
        OrderCase{"layers in the project's order, whatever the orders",
                  {{"ui", "UI", -100, 0}, {"units", "Units", 50, 1}, {"back", "Background", 999, 2}},
                  {"back", "units", "ui"}},
        OrderCase{"higher orders on top within a layer",
                  {{"a", "Units", 3, 0}, {"b", "Units", -2, 1}, {"c", "Units", 0, 2}},
                  {"b", "c", "a"}},
        OrderCase{"equal layer and order: creation order, not registration order",
                  {{"late", "Units", 1, 7}, {"early", "Units", 1, 2}, {"middle", "Units", 1, 5}},
                  {"early", "middle", "late"}},
        OrderCase{"an unknown layer draws as Default",
                  {{"stranger", "Nowhere", 0, 0}, {"default", "Default", 1, 1}, {"back", "Background", 0, 2}},
                  {"back", "stranger", "default"}},
        OrderCase{"invisible renderables are left out",
                  {{"shown", "Units", 0, 0}, {"hidden", "Units", 1, 1, false}},
                  {"shown"}},
        OrderCase{"orders from the depth sorter (a y of 1.234 gives -123, -122, -121)",
                  {{"feet", "Units", -123, 0}, {"body", "Units", -122, 1}, {"head", "Units", -121, 2},
                   {"tree", "Units", -150, 3}},
                  {"tree", "feet", "body", "head"}}));

struct ScreenOverlay final : engine::Overlay {
  ScreenOverlay(std::string n, int o, long long c) : name(std::move(n)), order(o), creation(c) {}
  int OverlayOrder() const override { return order; }
  long long CreationOrder() const override { return creation; }
  bool Visible() const override { return true; }
  void Draw(engine::DrawContext&) override {}
  std::string name;
  int order;
  long long creation;
};

// "dialog" was created first (1) yet comes last, as its order 10 outweighs creation. "tip" and
// "hud" share order 0, so creation 2 goes before 3.
TEST(OverlayOrderTest, LowerOrdersFirstThenCreationOrder) {
  ScreenOverlay hud("hud", 0, 3), dialog("dialog", 10, 1), tip("tip", 0, 2);
  std::vector<std::string> drawn;
  for (auto* o : engine::RenderPass::OverlayOrder({&hud, &dialog, &tip})) drawn.push_back(static_cast<ScreenOverlay*>(o)->name);
  EXPECT_EQ(drawn, (std::vector<std::string>{"tip", "hud", "dialog"}));
}

// "Front" is created first but has depth 5, so it comes last. The two cameras at -1 keep their
// creation order, and the disabled one is missing from the list.
TEST(CameraOrderTest, ByDepthThenCreationSkippingDisabledOnes) {
  engine::World world;
  auto* front = world.CreateObject("Front")->AddComponent<engine::Camera>();
  auto* back = world.CreateObject("Back")->AddComponent<engine::Camera>();
  auto* also = world.CreateObject("Also back")->AddComponent<engine::Camera>();
  auto* off = world.CreateObject("Off")->AddComponent<engine::Camera>();
  front->SetDepth(5);
  back->SetDepth(-1);
  also->SetDepth(-1);
  off->SetEnabled(false);
  EXPECT_EQ(engine::Camera::AllCameras(), (std::vector<engine::Camera*>{back, also, front}));
  world.Shutdown();
}

}  // namespace

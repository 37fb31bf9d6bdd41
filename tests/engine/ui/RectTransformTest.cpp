#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/SceneBuilder.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/UiScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Builds the objects of a scene file into the scene's world, below nothing (a canvas of its own).
void Build(uitest::UiScene& scene, const nlohmann::json& file) {
  ContentDatabase database;
  ContentErrors errors;
  {
    World::BuildScope scope(scene.world);
    SceneBuilder builder(scene.world, database, errors);
    builder.AddScene(file, "test.json");
    builder.Finish();
  }
  ASSERT_TRUE(errors.Empty()) << errors.Text();
}

SceneObject* Named(uitest::UiScene& scene, const std::string& name) {
  for (const auto& object : scene.world.Objects()) {
    if (object->Name() == name) return object.get();
  }
  return nullptr;
}

// A plate hanging from the top centre of a screen-space canvas, split into a caption on its left
// and a number on its right; neither child authors an anchored position.
const char* const kPlate = R"({"objects": [
  {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1920, 1080]}],
   "children": [
    {"name": "Plate", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [240, 64],
       "anchoredPosition": [0, -52]}],
     "children": [
      {"name": "Caption", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.6, 1], "sizeDelta": [0, 0]}]},
      {"name": "Number", "components": [
        {"type": "RectTransform", "anchorMin": [0.65, 0], "anchorMax": [1, 1], "sizeDelta": [-10, 0]}]},
      {"name": "Band", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 20]}]},
      {"name": "Badge", "position": [30, 0], "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [16, 16]}]}]}]}]})";

TEST(RectTransformTest, ElementsWithoutAnAnchoredPositionSitOnTheirAnchors) {
  struct Case {
    const char* name;
    Rect expected;  // screen pixels, origin bottom left
  };
  // The plate spans x 840..1080 and y 996..1060 on a 1920x1080 screen.
  const Case cases[] = {
      {"Plate", {840, 996, 240, 64}},
      {"Caption", {840, 996, 144, 64}},       // the left 60 %
      {"Number", {1001, 996, 74, 64}},        // 65 % to the right edge, 10 narrower about its centre
      {"Band", {840, 1040, 240, 20}},         // along the top edge, hanging from it
      {"Badge", {982, 1020, 16, 16}},         // placed by its authored Transform position: kept
  };
  for (const auto& size : {Vector2{1920, 1080}, Vector2{1280, 720}}) {
    uitest::UiScene scene(static_cast<int>(size.x), static_cast<int>(size.y));
    Build(scene, nlohmann::json::parse(kPlate));
    scene.world.Step();
    const float k = size.x / 1920.0f;
    for (const Case& c : cases) {
      SceneObject* object = Named(scene, c.name);
      ASSERT_NE(object, nullptr) << c.name;
      const Rect r = RectTransform::Of(*object).WorldRect();
      EXPECT_NEAR(r.x, c.expected.x * k, 0.01f) << c.name << " at " << size.x;
      EXPECT_NEAR(r.y, c.expected.y * k, 0.01f) << c.name << " at " << size.x;
      EXPECT_NEAR(r.width, c.expected.width * k, 0.01f) << c.name << " at " << size.x;
      EXPECT_NEAR(r.height, c.expected.height * k, 0.01f) << c.name << " at " << size.x;
    }
    EXPECT_EQ(RectTransform::Of(*Named(scene, "Caption")).AnchoredPosition(), (Vector2{0, 0}));
  }
}

TEST(RectTransformTest, AnElementMadeInCodeSitsOnItsAnchorsUntilItsTransformIsMoved) {
  uitest::UiScene scene;
  scene.world.Step();  // the canvas covers the screen
  SceneObject* anchored = scene.world.CreateObject("Anchored", scene.canvasObject);
  RectTransform::Of(*anchored).SetAnchors({0, 0}, {0, 0});
  RectTransform::Of(*anchored).SetSizeDelta({10, 10});
  SceneObject* placed = scene.world.CreateObject("Placed", scene.canvasObject);
  RectTransform::Of(*placed).SetAnchors({0, 0}, {0, 0});
  RectTransform::Of(*placed).SetSizeDelta({10, 10});
  placed->GetTransform().SetPosition({300, 200, 0});  // a screen point before the first layout
  scene.world.Step();
  EXPECT_EQ(anchored->GetTransform().Position().XY(), (Vector2{0, 0}));  // the screen's corner
  EXPECT_EQ(placed->GetTransform().Position().XY(), (Vector2{300, 200}));
}

// The layout pass works each size out once; a fitter that resizes an element during the pass must
// reach the elements below it in the same pass, through every level.
TEST(RectTransformTest, ASizeChangedDuringTheLayoutPassReachesTheElementsBelowIt) {
  uitest::UiScene scene;
  SceneObject* frame = scene.Element("Frame", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 50});
  auto* fitter = frame->AddComponent<AspectRatioFitter>();
  fitter->SetMode(AspectMode::HeightControlsWidth);
  fitter->SetAspectRatio(2.0f);
  SceneObject* band = scene.world.CreateObject("Band", frame);
  RectTransform::Of(*band).SetAnchors({0, 1}, {1, 1});
  RectTransform::Of(*band).SetSizeDelta({0, 10});
  SceneObject* corner = scene.world.CreateObject("Corner", band);
  RectTransform::Of(*corner).SetAnchors({1, 1}, {1, 1});
  RectTransform::Of(*corner).SetSizeDelta({4, 4});
  scene.world.Step();
  EXPECT_EQ(RectTransform::Of(*frame).Size(), (Vector2{100, 50}));
  EXPECT_EQ(corner->GetTransform().Position().XY(), (Vector2{1010, 570}));  // the band's top right corner, 5 above the frame's
  // A taller frame: the fitter widens it within the pass, the band stretches and the corner follows.
  RectTransform::Of(*frame).SetSizeDelta({100, 80});
  scene.world.Step();
  EXPECT_EQ(RectTransform::Of(*frame).Size(), (Vector2{160, 80}));
  EXPECT_EQ(RectTransform::Of(*band).Size(), (Vector2{160, 10}));
  EXPECT_EQ(corner->GetTransform().Position().XY(), (Vector2{1040, 585}));
}

}  // namespace

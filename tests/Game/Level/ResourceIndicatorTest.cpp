/*
 * Checks the resource counters of the level's display: their numbers, their blinking on a shortage
 * and the tooltip on hover. Numbers change through real orders, cancellations and deliveries,
 * while blinking is triggered by dispatching events directly. Hovering is simulated by calling the
 * pointer handlers, once with a recording view in place and once with the level's own tooltip. The
 * view is set statically, so a test that installs one has to remove it again.
 */
#include "Game/Level/ResourceIndicator.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Localization/LocalizationManager.h"

#include "Game/Level/HudTooltip.h"
#include "Game/Level/Tooltip.h"
#include "Game/Level/NoResourceEvent.h"
#include "Game/Level/HudWorld.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "engine/PointerEventData.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

namespace {

using hudtest::HudWorld;
using Level::NoResourceEvent;
using Level::NoResourceEventType;
using Level::ResourceIndicator;

// Uses `EXPECT_NE` because a googletest `ASSERT` can't be used in a function that returns a value.
// A missing counter therefore reports a failure and gives an empty string instead of crashing.
std::string Shown(const HudWorld& hud, const std::string& counter) {
  auto* indicator = hud.ComponentOn<ResourceIndicator>(counter);
  EXPECT_NE(indicator, nullptr) << counter;
  auto* text = indicator ? indicator->GetSceneObject().GetComponentInChildren<engine::ui::Text>() : nullptr;
  return text ? text->GetText() : "";
}

// Unlike `Shown`, this dereferences without a check, so the counter and its text have to exist.
// The reference lets a test follow colour and scale while the blink runs.
engine::ui::Text& CountText(const HudWorld& hud, const std::string& counter) {
  return *hud.ComponentOn<ResourceIndicator>(counter)->GetSceneObject().GetComponentInChildren<engine::ui::Text>();
}

// The event takes a non-const resource pointer, while the tests hold const ones, hence the cast.
void Dispatch(NoResourceEventType type, const Vantor::Game::Resources::Resource* resource) {
  Vantor::Common::Events::EventManager::Instance()->DispatchEvent(
      NoResourceEvent(type, const_cast<Vantor::Game::Resources::Resource*>(resource)));
}

TEST(ResourceIndicatorTest, TheCountersFollowOrdersRefundsAndGoodsBroughtHome) {
  HudWorld hud;
  EXPECT_EQ(Shown(hud, "WoodCounter"), "20");
  EXPECT_EQ(Shown(hud, "StoneCounter"), "5");

  // The shrine costs 3 wood and 2 stone; cancelling it gives them back.
  auto* shrine = hud.Order("BuildShrine", "Shrine");
  ASSERT_NE(shrine, nullptr);
  // 20 - 3 = 17 wood and 5 - 2 = 3 stone, taken when the order is placed, before any frame has
  // run.
  EXPECT_EQ(Shown(hud, "WoodCounter"), "17");
  EXPECT_EQ(Shown(hud, "StoneCounter"), "3");
  Vantor::Game::TaskManagement::TaskManager::Instance()->CancelTask(*shrine);
  EXPECT_EQ(Shown(hud, "WoodCounter"), "20");
  EXPECT_EQ(Shown(hud, "StoneCounter"), "5");

  // The mill costs 5 wood; its worker carries 4 stone home once it is built.
  ASSERT_NE(hud.Order("BuildMill", "Mill"), nullptr);
  EXPECT_EQ(Shown(hud, "WoodCounter"), "15");
  // Stops as soon as the stone reaches 5 + 4 = 9. The limit of 1200 frames keeps a worker that
  // never arrives from hanging the test; the check below then fails instead.
  for (int frame = 0; frame < 1200 && hud.Count("Stone") < 9.0f; ++frame) hud.Frames(1);
  EXPECT_EQ(Shown(hud, "StoneCounter"), "9");
  // Painting the mill followed on its own and cost 2 more wood.
  EXPECT_EQ(Shown(hud, "WoodCounter"), "13");
}

TEST(ResourceIndicatorTest, AShortResourceBlinksItsCounterFourTimes) {
  HudWorld hud;
  engine::ui::Text& wood = CountText(hud, "WoodCounter");
  // Copied before the event, since the blink changes the text's own colour.
  const engine::Color initial = wood.GetColor();
  Dispatch(NoResourceEventType::NO_RESOURCE, hud.Resource("Wood"));
  auto* indicator = hud.ComponentOn<ResourceIndicator>("WoodCounter");
  ASSERT_NE(indicator->Blink(), nullptr);
  // The other counter stays as it is.
  EXPECT_EQ(hud.ComponentOn<ResourceIndicator>("StoneCounter")->Blink(), nullptr);

  // A pulse lasts 0.4 s, up for 0.2 s and back for 0.2 s, so four of them take 1.6 s.
  hud.Seconds(0.2);  // the first pulse at its height: red and half as big again
  EXPECT_NEAR(wood.GetColor().r, ResourceIndicator::BlinkColor.r, 0.02f);
  EXPECT_NEAR(wood.GetColor().g, 0.0f, 0.02f);
  EXPECT_NEAR(wood.GetTransform().LocalScale().x, 1.5f, 0.02f);
  hud.Seconds(0.2);  // back
  EXPECT_NEAR(wood.GetColor().g, initial.g, 0.02f);
  EXPECT_NEAR(wood.GetTransform().LocalScale().x, 1.0f, 0.02f);
  // The time is now 0.4 + 0.8 + 0.2 = 1.4 s; the fourth pulse began at 1.2 s.
  hud.Seconds(0.4 * 2 + 0.2);  // the fourth pulse at its height
  EXPECT_NEAR(wood.GetTransform().LocalScale().x, 1.5f, 0.02f);
  ASSERT_NE(indicator->Blink(), nullptr);
  // At 1.7 s the blink is gone and `Blink` gives null again, with colour and scale back at their
  // starting values.
  hud.Seconds(0.3);  // 1.6 s: over and forgotten
  EXPECT_EQ(indicator->Blink(), nullptr);
  EXPECT_NEAR(wood.GetColor().r, initial.r, 1e-4f);
  EXPECT_NEAR(wood.GetColor().g, initial.g, 1e-4f);
  EXPECT_NEAR(wood.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST(ResourceIndicatorTest, StopBlinkEndsTheBlinkAtOnce) {
  HudWorld hud;
  engine::ui::Text& stone = CountText(hud, "StoneCounter");
  const engine::Color initial = stone.GetColor();
  auto* indicator = hud.ComponentOn<ResourceIndicator>("StoneCounter");
  Dispatch(NoResourceEventType::NO_RESOURCE, hud.Resource("Stone"));
  // Halfway up the first pulse, so colour and scale are away from their starting values when the
  // stop arrives.
  hud.Seconds(0.1);
  Dispatch(NoResourceEventType::STOP_BLINK, hud.Resource("Stone"));
  EXPECT_EQ(indicator->Blink(), nullptr);
  // Compared exactly and without a frame in between: stopping sets the values back instead of
  // easing them.
  EXPECT_EQ(stone.GetColor(), initial);
  EXPECT_EQ(stone.GetTransform().LocalScale().x, 1.0f);
  // Half a second later nothing has changed, so no animation is still running on the text.
  hud.Seconds(0.5);
  EXPECT_EQ(stone.GetColor(), initial);
}

// Stands in for the tooltip view and records the keys it is given and how often it is told to
// hide. The transform to show it at is ignored.
class RecordingTooltip : public Level::HudTooltip::IView {
 public:
  void ShowText(const std::string& localizationKey, engine::Transform&) override { shown.push_back(localizationKey); }
  void HideText() override { ++hidden; }
  std::vector<std::string> shown;
  int hidden = 0;
};

TEST(ResourceIndicatorTest, HoveringACounterShowsTheResourceNameKeyUntilThePointerLeaves) {
  HudWorld hud;
  RecordingTooltip tooltip;
  // The view is kept as a plain pointer to this local object, so it has to be cleared before the
  // test ends. The next hover test also relies on no view being set.
  Level::HudTooltip::SetView(&tooltip);
  auto* indicator = hud.ComponentOn<ResourceIndicator>("WoodCounter");
  engine::PointerEventData data;
  indicator->OnPointerEnter(data);
  indicator->OnPointerExit(data);
  Level::HudTooltip::SetView(nullptr);
  // The key is the resource's name in lower case.
  EXPECT_EQ(tooltip.shown, std::vector<std::string>{"wood"});
  EXPECT_EQ(tooltip.hidden, 1);
}

}  // namespace

namespace {

// The level's tooltip, as the level UI has it, on a canvas of its own.
const char* kTooltip = R"(,
  {"name": "TooltipCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Tooltip", "components": [
      {"type": "RectTransform", "pivot": [0.5, 0], "sizeDelta": [440, 84]},
      {"type": "Image", "sprite": "sprites/LevelUI/TooltipBack1", "raycastTarget": false},
      {"type": "Tooltip", "sprites": ["sprites/LevelUI/TooltipBack1"]}],
     "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

// With no view set, the hover reaches the scene's `Tooltip`. It holds the localized string for
// "stone", whereas a view is handed the bare key.
TEST(ResourceIndicatorTest, WithoutAViewTheNameGoesToTheLevelsTooltipUntilThePointerLeaves) {
  HudWorld hud(kTooltip);
  auto* tooltip = Level::Tooltip::ExistingInstance();
  ASSERT_NE(tooltip, nullptr);
  engine::PointerEventData data;
  hud.ComponentOn<ResourceIndicator>("StoneCounter")->OnPointerEnter(data);
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_EQ(tooltip->ShownText(), Vantor::Common::Localization::LocalizationManager::GetString("stone"));
  // More than a second of hovering doesn't close the tooltip; leaving the counter does, without a
  // frame in between.
  hud.Seconds(1.1);
  EXPECT_TRUE(tooltip->IsShown());
  hud.ComponentOn<ResourceIndicator>("StoneCounter")->OnPointerExit(data);
  EXPECT_FALSE(tooltip->IsShown());
}

}  // namespace

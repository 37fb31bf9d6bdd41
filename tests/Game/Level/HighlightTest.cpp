/*
 * Steps small scenes frame by frame and compares what the effect components report with what
 * reaches the sprite renderers. The fixture builds a level with a hut, a rock and an oracle.
 * Pointer events go through the shared event manager to drive the hover glow, while the shine is
 * switched on directly and then waits a random time. Shines share one static counter, which the
 * tests set and read to check the limit on how many run at once. The shrine test builds its own
 * world and starts its cross-fade by changing the object's state. A frame lasts 0.05 s here, so
 * every frame count below is a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Level/AdvancedHighlight.h"
#include "Game/Level/Highlight.h"
#include "Vantor/Common/Effects/SpriteFadeEffect.h"
#include "Vantor/Common/Effects/SpriteHighlightEffect.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "StoryWorld.h"

namespace {

using Vantor::Common::Events::EventManager;
using Vantor::Game::Level::LevelMouseEvent;
using Vantor::Game::Level::LevelMouseEventType;

// Both constants are bare fragments of a JSON list, with commas between entries but none at the
// end. The scene's level finds its config by the id test/Level, and the config finds its trigger
// by test/End, so these ids must stay in step. The shrine test uses the same assets.
const char* kHighlightAssets = R"(
  {"id": "test/End", "type": "LevelTrigger", "eventType": "LevelFailed"},
  {"id": "test/Level", "type": "KestraLevelConfig", "levelNum": "7", "threeStarsTime": 60, "twoStarsTime": 90,
   "oneStarTime": 120, "levelEndTrigger": "test/End"})";

// A hut with a task and a rock without one, both glowing under the pointer when they may; an oracle
// that can shine, and a second picture of the hut as its child.
const char* kHighlightObjects = R"(
  {"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "test/Level"}]},
  {"name": "Hut", "position": [-2, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "sprites/Story/Heroine"},
    {"type": "LevelObject", "tagCollection": ["hut"], "currentStateName": "Idle",
     "states": [{"name": "Idle", "tasks": ["tasks/ClearTree"]}]},
    {"type": "Highlight"}],
   "children": [{"name": "Roof", "components": [{"type": "SpriteRenderer", "sprite": "sprites/Story/Elder"}]}]},
  {"name": "Rock", "position": [2, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "sprites/Story/Heroine"},
    {"type": "LevelObject", "tagCollection": ["rock"], "currentStateName": "Idle", "states": [{"name": "Idle"}]},
    {"type": "Highlight"}]},
  {"name": "Oracle", "position": [0, 2], "components": [
    {"type": "SpriteRenderer", "sprite": "sprites/Story/Elder"},
    {"type": "LevelObject", "tagCollection": ["oracle"], "currentStateName": "Idle", "states": [{"name": "Idle"}]},
    {"type": "AdvancedHighlight", "gradientOpacity": 0.6, "gradientTiling": [1, 0.3], "gradientRotation": 20}]})";

// GoogleTest makes a new fixture object for each test, so each one gets its own world. The static
// glow counter outlives them all, which is why SetUp deals with it separately.
class HighlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A false leftover count is planted before the level is built. The shine test expects 0
    // afterwards, which holds only if building the level clears the counter.
    Level::AdvancedHighlight::ConcurrentGlows = 7;
    ASSERT_TRUE(game.Build("Test"));
  }
  Vantor::Game::LevelObject::LevelObject& Object(const std::string& name) {
    return *game.world.Find(name)->GetComponent<Vantor::Game::LevelObject::LevelObject>();
  }
  Level::Highlight& Glow(const std::string& name) { return *game.world.Find(name)->GetComponent<Level::Highlight>(); }
  // Reads the value handed to the sprite's material, so a test can tell a highlight that merely
  // counts from one that is really passed on to the picture.
  float Material(const std::string& name) {
    return game.world.Find(name)->GetComponent<engine::SpriteRenderer>()->GetFloat("_hl_value");
  }
  // The event names its object but goes out through the shared manager rather than to one
  // highlight. Each highlight therefore has to decide for itself whether the event concerns it.
  void Mouse(LevelMouseEventType type, const std::string& name) {
    EventManager::Instance()->DispatchEvent(LevelMouseEvent(type, &Object(name)));
  }
  void WaitForStart() {
    // Gives the level at most 40 frames, 2 s, to start.
    for (int i = 0; i < 40 && !game.GameLevel()->Started(); ++i) game.Frames(1);
    ASSERT_TRUE(game.GameLevel()->Started());
  }

  storytest::StoryWorld game{true, kHighlightAssets, kHighlightObjects};
};

TEST_F(HighlightTest, AnObjectWithTasksGlowsUpToAFifthAndFadesOutAtTheSameSpeed) {
  // Before the level has started the pointer lights nothing.
  Mouse(LevelMouseEventType::MouseOver, "Hut");
  // Four frames are 0.2 s, enough for a full glow at one unit a second, so a zero here means the
  // hover was ignored and not merely slow.
  game.Frames(4);
  EXPECT_FLOAT_EQ(Glow("Hut").CurrentHighlight(), 0.0f);
  WaitForStart();

  Mouse(LevelMouseEventType::MouseOver, "Hut");
  EXPECT_EQ(Glow("Hut").DestinationHighlight(), 1);
  game.Frames(2);  // 0.1 s at one unit a second
  EXPECT_NEAR(Glow("Hut").CurrentHighlight(), 0.1f, 1e-4f);
  EXPECT_NEAR(Material("Hut"), 0.1f, 1e-4f);
  // The child's picture glows with its parent.
  EXPECT_NEAR(Material("Roof"), 0.1f, 1e-4f);
  // Ten more frames would add 0.5 without a limit; the glow must stop at 0.2.
  game.Frames(10);
  EXPECT_FLOAT_EQ(Glow("Hut").CurrentHighlight(), Level::Highlight::MaxHighlight);
  EXPECT_FLOAT_EQ(Material("Hut"), 0.2f);

  Mouse(LevelMouseEventType::MouseOut, "Hut");
  EXPECT_EQ(Glow("Hut").DestinationHighlight(), -1);
  game.Frames(2);
  EXPECT_NEAR(Glow("Hut").CurrentHighlight(), 0.1f, 1e-4f);
  // From 0.1 the fade needs two more frames; the other eight show that it stops at zero and does
  // not go negative.
  game.Frames(10);
  EXPECT_FLOAT_EQ(Glow("Hut").CurrentHighlight(), 0.0f);
  EXPECT_FLOAT_EQ(Material("Roof"), 0.0f);
}

TEST_F(HighlightTest, AnObjectWithoutTasksOrAnotherObjectsPointerDoesNotLight) {
  WaitForStart();
  Mouse(LevelMouseEventType::MouseOver, "Rock");
  game.Frames(4);
  EXPECT_FLOAT_EQ(Glow("Rock").CurrentHighlight(), 0.0f);
  // The hut's highlight hears the rock's hover and stays dark.
  EXPECT_FLOAT_EQ(Glow("Hut").CurrentHighlight(), 0.0f);
  // Leaving an unlit object starts no fade.
  Mouse(LevelMouseEventType::MouseOut, "Rock");
  // Zero is neither the 1 of a rising glow nor the -1 of a fading one.
  EXPECT_EQ(Glow("Rock").DestinationHighlight(), 0);
}

TEST_F(HighlightTest, TheShineRunsUpOverTheObjectCountedAmongTheConcurrentGlows) {
  // The level has forgotten the shines of the levels before.
  EXPECT_EQ(Level::AdvancedHighlight::ConcurrentGlows, 0);
  // A fixed seed makes the random wait, and so the frame on which the shine starts, the same on
  // each run.
  engine::Random::SetSeed(7);
  auto* shine = game.world.Find("Oracle")->GetComponent<Level::AdvancedHighlight>();
  shine->ShowAdvancedMaterial();
  auto* renderer = game.world.Find("Oracle")->GetComponent<engine::SpriteRenderer>();
  EXPECT_TRUE(shine->IsAdvanced());
  EXPECT_FLOAT_EQ(renderer->GetFloat("_Opacity"), 0.6f);
  EXPECT_FLOAT_EQ(renderer->GetFloat("_Gradien_offset.y"), Level::AdvancedHighlight::ShineStart);
  // Its own bounds frame the band: tiling 1, no offset.
  EXPECT_FLOAT_EQ(renderer->GetFloat("_Tiling.x"), 1.0f);
  EXPECT_FLOAT_EQ(renderer->GetFloat("_Offset.y"), 0.0f);
  // Within 30 s of game time the shine starts and counts itself.
  int frames = 0;
  // 700 frames are 35 s, a little more than the longest wait, so a shine that never comes ends the
  // loop and fails the assertion after it.
  while (!shine->IsGlowing() && frames < 700) {
    game.Frames(1);
    ++frames;
  }
  ASSERT_TRUE(shine->IsGlowing());
  EXPECT_EQ(Level::AdvancedHighlight::ConcurrentGlows, 1);
  // The offset is read here and not taken to be ShineStart, because the frame that began the shine
  // may already have moved it.
  const float start = shine->GradientOffset();
  game.Frames(5);
  EXPECT_NEAR(shine->GradientOffset(), start + 5 * Level::AdvancedHighlight::ShineStep, 1e-3f);
  // Twenty units at 0.4 a frame: done within fifty frames, and no longer counted.
  game.Frames(50);
  // With the five frames before, at least 55 have passed since the start, more than the 50 that 20
  // / 0.4 gives.
  EXPECT_FALSE(shine->IsGlowing());
  EXPECT_EQ(Level::AdvancedHighlight::ConcurrentGlows, 0);
  EXPECT_FLOAT_EQ(renderer->GetFloat("_Gradien_offset.y"), Level::AdvancedHighlight::ShineEnd);

  shine->HideAdvancedMaterial();
  EXPECT_FALSE(shine->IsAdvanced());
  EXPECT_FLOAT_EQ(renderer->GetFloat("_Opacity"), 0.0f);
}

TEST_F(HighlightTest, NoShineStartsWhileFourOthersRun) {
  engine::Random::SetSeed(7);
  auto* shine = game.world.Find("Oracle")->GetComponent<Level::AdvancedHighlight>();
  // No other shine exists in this scene; the number alone stands for four running ones. It is set
  // after SetUp, since building the level resets it.
  Level::AdvancedHighlight::ConcurrentGlows = 4;
  shine->ShowAdvancedMaterial();
  game.Frames(700);
  EXPECT_FALSE(shine->IsGlowing());
  // Once they are done it looks again within 15 s and shines.
  Level::AdvancedHighlight::ConcurrentGlows = 0;
  int frames = 0;
  // 320 frames are 16 s, just over the 15 s within which it looks again.
  while (!shine->IsGlowing() && frames < 320) {
    game.Frames(1);
    ++frames;
  }
  EXPECT_TRUE(shine->IsGlowing());
  // Hiding in the middle of a shine must also give its place back, or the counter would stay at 1
  // and later shines would find fewer places.
  shine->HideAdvancedMaterial();
  EXPECT_EQ(Level::AdvancedHighlight::ConcurrentGlows, 0);
}

TEST_F(HighlightTest, AShineSwitchedOffGivesItsPlaceBackAndGoesOnWhenSwitchedOn) {
  engine::Random::SetSeed(7);
  engine::SceneObject* oracle = game.world.Find("Oracle");
  auto* shine = oracle->GetComponent<Level::AdvancedHighlight>();
  shine->ShowAdvancedMaterial();
  int frames = 0;
  while (!shine->IsGlowing() && frames < 700) {
    game.Frames(1);
    ++frames;
  }
  ASSERT_TRUE(shine->IsGlowing());
  // Disabling cuts the shine short, so the count has to drop at once without the band reaching its
  // end.
  shine->SetEnabled(false);
  EXPECT_FALSE(shine->IsGlowing());
  EXPECT_EQ(Level::AdvancedHighlight::ConcurrentGlows, 0);
  // ShowAdvancedMaterial is not called again: enabling alone must restart the waiting.
  shine->SetEnabled(true);
  frames = 0;
  // Allows 70 s, twice the bound used for the first shine.
  while (!shine->IsGlowing() && frames < 1400) {
    game.Frames(1);
    ++frames;
  }
  EXPECT_TRUE(shine->IsGlowing());
}

// A shrine rebuilt: its new picture fades in over the ruin in 0.6 s and the shrine flashes bright
// once, then it stands opaque and plain.
TEST(ShrineEffectsTest, ARebuiltShrineCrossFadesFromTheRuinAndFlashesOnce) {
  storytest::StoryWorld game(false, kHighlightAssets,
                             R"({"name": "Level", "components": [{"type": "KestraLevel", "levelConfig": "test/Level"}]},
                                {"name": "Shrine", "template": "buildings/Shrine"})");
  ASSERT_TRUE(game.Build("Test"));
  game.Frames(3);
  engine::SceneObject* shrine = game.world.Find("Shrine");
  ASSERT_NE(shrine, nullptr);
  auto* fade = shrine->GetComponent<Vantor::Common::Effects::SpriteFadeEffect>();
  auto* flash = shrine->GetComponent<Vantor::Common::Effects::SpriteHighlightEffect>();
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(flash, nullptr);
  // Two renderers share the fade: the original one shows the current picture, and the overlay
  // shows the old one only while the fade runs.
  engine::SpriteRenderer* picture = fade->OriginalRenderer();
  engine::SpriteRenderer* overlay = fade->EffectRenderer();
  const auto* ruin = game.database.Find<engine::Sprite>("sprites/Level/ShrineRuin");
  const auto* built = game.database.Find<engine::Sprite>("sprites/Level/ShrineBuilt");
  EXPECT_EQ(picture->GetSprite(), ruin);
  EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());

  shrine->GetComponent<Vantor::Game::LevelObject::LevelObject>()->SetCurrentStateName("Built");
  // A quarter of the 0.6 s has passed, so an even fade would put the new picture near 0.25. The
  // bounds of 0 and 0.5 leave room for a frame more or less.
  game.Frames(3);  // 0.15 s of the fade
  EXPECT_EQ(picture->GetSprite(), built);
  EXPECT_TRUE(overlay->GetSceneObject().ActiveSelf());
  EXPECT_EQ(overlay->GetSprite(), ruin);
  EXPECT_GT(picture->GetColor().a, 0.0f);
  EXPECT_LT(picture->GetColor().a, 0.5f);
  // The two opacities add up to one: at 0.25 for the new picture the ruin stands at 0.75.
  EXPECT_NEAR(overlay->GetColor().a, 1.0f - picture->GetColor().a, 1e-5f);
  EXPECT_GT(flash->CurrentHighlightRate(), 1.0f);
  EXPECT_GT(picture->GetFloat("_Highlight"), 1.0f);

  // Another 1.5 s takes both the fade and the flash well past their end.
  game.Frames(30);
  EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(picture->GetColor().a, 1.0f);
  EXPECT_LE(flash->CurrentHighlightRate(), 1.0f + 1e-4f);
}

}  // namespace

// The sprite effects: the highlight pulse and the cross-fade, at time scale 1 and 0 (both step once a
// frame, at its end).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Vantor/Common/Effects/SpriteFadeEffect.h"
#include "Vantor/Common/Effects/SpriteHighlightEffect.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Vantor::Common::Effects::SpriteFadeEffect;
using Vantor::Common::Effects::SpriteHighlightEffect;

// The trailing slash matters: the file names are appended to it as they are.
const std::string kSpriteEffectsFolder = std::string(KESTRA_FIXTURES_DIR) + "/render/content/sprites/";

class SpriteEffectsTest : public ::testing::TestWithParam<float> {
 protected:
  // The members below are initialised before this body runs, so the world and both sprites already
  // exist. The time scale is set before the first step, and the renderer starts with the ruin, so
  // that a test can swap in the other sprite.
  SpriteEffectsTest() {
    world.GetTime().timeScale = GetParam();
    object = world.CreateObject("Shrine");
    renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(ruin.get());
  }
  ~SpriteEffectsTest() override { world.Shutdown(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }

  // Both sprites are declared before the world and so outlive it: the renderers are given bare
  // pointers to them.
  std::unique_ptr<engine::Sprite> ruin = std::make_unique<engine::Sprite>(kSpriteEffectsFolder + "Panel.svg", engine::Vector2{0.5f, 0.5f});
  std::unique_ptr<engine::Sprite> built = std::make_unique<engine::Sprite>(kSpriteEffectsFolder + "Button.svg", engine::Vector2{0.5f, 0.5f});
  engine::World world;
  engine::SceneObject* object = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
};

TEST_P(SpriteEffectsTest, AHighlightRisesByTwoHundredthsAFrameToAboutOnePointTwoSixAndFallsBackWhenCancelled) {
  auto* effect = object->AddComponent<SpriteHighlightEffect>();
  Frames(1);
  EXPECT_FALSE(renderer->HasFloat("_Highlight"));  // nothing is written while it rests
  effect->StartEffect();
  Frames(1);
  EXPECT_NEAR(renderer->GetFloat("_Highlight"), 1.02f, 1e-5);
  // Twenty more steps of 0.02 from 1.02 would reach 1.42, so the 1.26 below shows that the rise
  // does not run on.
  Frames(20);
  EXPECT_NEAR(effect->CurrentHighlightRate(), 1.26f, 1e-4);
  EXPECT_NEAR(renderer->GetFloat("_Highlight"), 1.26f, 1e-4);
  effect->CancelEffect();
  Frames(1);
  EXPECT_NEAR(renderer->GetFloat("_Highlight"), 1.24f, 1e-4);
  Frames(20);
  // Twenty further steps down from 1.24 would reach 0.84. The two bounds require the fall to end
  // at the resting rate of 1, or less than two steps under it.
  EXPECT_LE(effect->CurrentHighlightRate(), 1.0f + 1e-4f);
  EXPECT_GT(effect->CurrentHighlightRate(), 0.97f);
}

TEST_P(SpriteEffectsTest, ASwapAtFullProgressShowsTheOverlayForThatFrameOnly) {
  auto* effect = object->AddComponent<SpriteFadeEffect>();
  engine::SpriteRenderer* overlay = effect->EffectRenderer();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetSceneObject().Name(), "FadeEffect");
  EXPECT_EQ(overlay->GetSceneObject().GetTransform().Parent(), &object->GetTransform());
  // One frame without a swap leaves the overlay inactive, so its activation below can only come
  // from the new sprite.
  Frames(1);
  EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
  renderer->SetSprite(built.get());
  Frames(1);
  EXPECT_TRUE(overlay->GetSceneObject().ActiveSelf());
  EXPECT_EQ(overlay->GetSprite(), ruin.get());  // the old picture
  Frames(1);
  EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
}

TEST_P(SpriteEffectsTest, WhileTheFadeRunsTheNewPictureShowsTheProgressAndTheOldOneTheRest) {
  auto* effect = object->AddComponent<SpriteFadeEffect>();
  engine::SpriteRenderer* overlay = effect->EffectRenderer();
  // Set after the effect was added, so the overlay has to take over a sorting order that changes
  // later.
  renderer->SetSortingOrder(4);
  Frames(1);
  renderer->SetSprite(built.get());
  // The two alphas add up to one: 0.25 for the new picture leaves 1 - 0.25 = 0.75 for the old.
  effect->SetTransitionProgress(0.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.25f);
  EXPECT_FLOAT_EQ(overlay->GetColor().a, 0.75f);
  EXPECT_EQ(overlay->SortingOrder(), 4);
  effect->SetTransitionProgress(1.0f);
  Frames(1);
  EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.0f);  // the fade over: the new picture opaque
  // With the effect still enabled, a progress of 0.5 would call for a half-transparent picture.
  // The alpha of 1 shows that a disabled effect leaves no fade behind.
  effect->SetEnabled(false);
  effect->SetTransitionProgress(0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.0f);  // disabled: the picture opaque again
}

// The parameter is one of the two literals given here, so comparing it exactly with 0.0f is sound.
// The names replace the index in the test's name.
INSTANTIATE_TEST_SUITE_P(TimeScales, SpriteEffectsTest, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0.0f ? std::string("Paused") : std::string("Running"); });

}  // namespace

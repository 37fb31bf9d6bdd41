/*
 * Changes a sprite renderer and a UI image through the indirect paths that animation uses: a Fade
 * tween, properties looked up by name, and the ISpriteTarget interface. Each change is read back
 * from the component's own getter. The tween advances only as the world steps.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/animation/AnimatedProperties.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine;

// Sprites and UI images are what tweens fade and animators re-frame.
TEST(AnimationTargetsTest, TweensAndAnimatorsReachSpritesAndImages) {
  World world;
  SceneObject* object = world.CreateObject("sprite");
  auto* renderer = object->AddComponent<SpriteRenderer>();
  Tweens::Fade(*renderer, 0.0f, 0.5f)->Play();
  // Fifteen steps must end inside the half-second fade, and the thirty after them must carry it
  // past its end, where alpha rests at exactly 0.
  for (int i = 0; i < 15; ++i) world.Step();
  EXPECT_GT(renderer->GetColor().a, 0.0f);
  EXPECT_LT(renderer->GetColor().a, 1.0f);
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.0f);

  const AnimatedProperty* alpha = AnimatedProperties::Find("SpriteRenderer.color.a");
  ASSERT_NE(alpha, nullptr);
  // The setter takes the scene object, not the renderer, and returns true when it could apply the
  // value.
  EXPECT_TRUE(alpha->set(*object, 0.75f));
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.75f);

  Sprite frame("frame.png", {0.5f, 0.5f}, 100.0f, std::nullopt);
  ISpriteTarget& target = *renderer;
  target.SetSpriteFrame(&frame);
  EXPECT_EQ(renderer->GetSprite(), &frame);

  SceneObject* imageObject = world.CreateObject("image");
  auto* image = imageObject->AddComponent<ui::Image>();
  static_cast<ISpriteTarget&>(*image).SetSpriteFrame(&frame);
  EXPECT_EQ(image->GetSprite(), &frame);
  ASSERT_NE(AnimatedProperties::Find("Image.fillAmount"), nullptr);
  EXPECT_TRUE(AnimatedProperties::Find("Image.fillAmount")->set(*imageObject, 0.25f));
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
}

}  // namespace

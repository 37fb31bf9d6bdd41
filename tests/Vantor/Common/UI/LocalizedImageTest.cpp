/*
 * Checks how a LocalizedImage puts the current language's picture into the Image beside it and
 * gives the RectTransform the picture's size. The component gets a file name, and the sprite comes
 * from the LocalizationManager, at once when it is loaded or some frames later, so the tests
 * differ mainly in whether game.Run comes before or after the name is set.
 */
#include "Vantor/Common/UI/LocalizedImage.h"

#include <gtest/gtest.h>

#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Localization/LocalizationWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using localizationtest::FixtureContent;
using localizationtest::LocalizationWorld;
using Vantor::Common::Localization::LocalizationManager;
using Vantor::Common::UI::LocalizedImage;

class LocalizedImageTest : public ::testing::Test {
 protected:
  engine::ui::Image* Picture(const std::string& name) {
    engine::SceneObject* canvas = game.world.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::SceneObject* object = game.world.CreateObject("Logo", canvas);
    // Differs from the 40 by 20 that logo.png brings, so the tests can tell a resized image from
    // an untouched one.
    engine::ui::RectTransform::Of(*object).SetSizeDelta({10.0f, 10.0f});
    auto* image = object->AddComponent<engine::ui::Image>();
    object->AddComponent<LocalizedImage>()->SetLocalizationImageName(name);
    return image;
  }

  LocalizationWorld game{FixtureContent()};
};

TEST_F(LocalizedImageTest, APictureNotYetLoadedIsShownWhenItArrivesAtItsOwnSize) {
  LocalizationManager::Instance();
  engine::ui::Image* image = Picture("logo.png");
  EXPECT_EQ(image->GetSprite(), nullptr);
  game.Run(10);
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite(), LocalizationManager::GetImage("logo.png"));
  EXPECT_EQ(engine::ui::RectTransform::Of(image->GetSceneObject()).SizeDelta(), (engine::Vector2{40.0f, 20.0f}));
}

TEST_F(LocalizedImageTest, ALoadedPictureIsShownBeforeTheFirstFrame) {
  LocalizationManager::Instance();
  game.Run(10);
  engine::ui::Image* image = game.world.CreateObject("Holder")->AddComponent<engine::ui::Image>();
  image->GetSceneObject().AddComponent<LocalizedImage>();
  EXPECT_EQ(image->GetSprite(), nullptr);
  // No frame runs after this call, so the sprite and the 8 by 6 size must be set inside it.
  image->GetSceneObject().GetComponent<LocalizedImage>()->SetLocalizationImageName("flag.png");
  EXPECT_EQ(image->GetSprite(), LocalizationManager::GetImage("flag.png"));
  EXPECT_EQ(engine::ui::RectTransform::Of(image->GetSceneObject()).SizeDelta(), (engine::Vector2{8.0f, 6.0f}));
}

TEST_F(LocalizedImageTest, AnEmptyNameClearsThePicture) {
  LocalizationManager::Instance();
  game.Run(10);
  engine::ui::Image* image = Picture("logo.png");
  // The picture must be there first, or the null check after clearing would prove nothing.
  ASSERT_NE(image->GetSprite(), nullptr);
  image->GetSceneObject().GetComponent<LocalizedImage>()->SetLocalizationImageName("");
  EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST_F(LocalizedImageTest, APictureTheLanguageLacksStaysEmpty) {
  LocalizationManager::Instance();
  engine::ui::Image* image = Picture("broken.png");
  game.Run(10);
  EXPECT_EQ(image->GetSprite(), nullptr);
  // With no sprite to measure, the size given by Picture stays at 10 by 10 instead of collapsing
  // to zero.
  EXPECT_EQ(engine::ui::RectTransform::Of(image->GetSceneObject()).SizeDelta(), (engine::Vector2{10.0f, 10.0f}));
}

}  // namespace

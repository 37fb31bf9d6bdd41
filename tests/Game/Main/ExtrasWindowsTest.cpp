// The gallery, the older walkthrough entries and the list arrows on small scenes of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Game/Main/CustomScrollRect.h"
#include "Game/Main/MenuWorld.h"
#include "Game/Main/Walkthrough.h"
#include "Game/Main/WalkthroughLevel.h"
#include "Game/Main/Wallpapers.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

namespace fs = std::filesystem;
using menutest::MenuWorld;
using menutest::SmallContent;

// Borrows a shipped screenshot, so the small scenes have a file that really decodes as a picture.
fs::path ExtrasWindowsTestPicture() { return menutest::ShippedContent() / "Guides" / "lvl1" / "1.png"; }

// Puts together a small content folder and a game on top of it. The content is declared first and
// so destroyed last, after the game that reads from it.
class ExtrasWindowsTest : public ::testing::Test {
 protected:
  // The order matters: the content is written, then "prepare" adds its files, and only then is the
  // game made on that folder and built. False means that the texts could not be loaded or the
  // scene could not be built.
  bool Build(const std::string& objects, const std::string& assets = "[]",
             const std::function<void(const fs::path&)>& prepare = {}) {
    content = std::make_unique<SmallContent>(objects, assets);
    if (prepare) prepare(content->Path());
    game = std::make_unique<MenuWorld>(fs::path(), content->Path());
    if (!Vantor::Common::Localization::LocalizationManager::LoadLocaleNow()) return false;
    return game->Build();
  }

  std::unique_ptr<SmallContent> content;
  std::unique_ptr<MenuWorld> game;
};

// A gallery and its confirmation that refer to each other by "#id/Type". The Wallpapers component
// sits on the active parent, while the box it shows starts out inactive.
const char* kExtrasWindowsGallery = R"([{"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"id": "gallery", "name": "Gallery", "components": [{"type": "RectTransform"},
    {"type": "Wallpapers", "window": "#box", "image": "#picture/Image", "confirmationWindow": "#ask/WallpaperConfirmation"}],
   "children": [{"id": "box", "name": "Box", "active": false, "components": [{"type": "RectTransform"}], "children": [
     {"id": "picture", "name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]},
  {"id": "ask", "name": "Ask", "components": [{"type": "RectTransform"},
    {"type": "WallpaperConfirmation", "wallpapers": "#gallery/Wallpapers", "localeKey": "extras_save_wallpaper",
     "failedLocaleKey": "extras_save_failed"}]}]}])";

// No pictures are added, so the count is 0 and there is no valid index. Scrolling either way must
// cope with that, and saving must not open the confirmation.
TEST_F(ExtrasWindowsTest, AnEmptyGalleryShowsNothingAndOffersNoCopy) {
  ASSERT_TRUE(Build(kExtrasWindowsGallery));
  auto* gallery = game->Component<Main::Wallpapers>("Gallery");
  EXPECT_EQ(gallery->Count(), 0u);
  gallery->Show();
  game->Settle();
  auto* picture = game->Component<engine::ui::Image>("Picture");
  EXPECT_EQ(picture->GetSprite(), nullptr);
  // An image without a sprite is made fully transparent, so no blank rectangle shows in its place.
  EXPECT_EQ(picture->GetColor().a, 0.0f);
  gallery->Scroll(1);
  gallery->Scroll(-1);
  EXPECT_EQ(gallery->CurrentSprite(), nullptr);
  gallery->SaveWallpaper();
  game->Settle();
  EXPECT_EQ(Main::Window::CurrentWindow(), gallery);
}

TEST_F(ExtrasWindowsTest, TheGalleryListsOnlyPlainPicturesOfItsFolder) {
  // Seven entries go into the folder and three count as pictures. A folder named like a picture, a
  // link, a file that does not decode and a text file are left out, while the ending ".PNG" is
  // accepted in capitals.
  ASSERT_TRUE(Build(kExtrasWindowsGallery, "[]", [](const fs::path& content) {
    const fs::path folder = content / "Wallpapers";
    fs::create_directories(folder / "Folder.png");
    fs::copy_file(ExtrasWindowsTestPicture(), folder / "B.png");
    fs::copy_file(ExtrasWindowsTestPicture(), folder / "a.PNG");
    // Read as a file, a name that an address would take apart still names its picture.
    fs::copy_file(ExtrasWindowsTestPicture(), folder / "c #1 %2e%2e ?.png");
    // The link's target is a valid picture outside the folder, so it can only be left out for
    // being a link.
    fs::copy_file(ExtrasWindowsTestPicture(), content.parent_path() / "outside.png");
    fs::create_symlink(content.parent_path() / "outside.png", folder / "Link.png");
    std::ofstream(folder / "Broken.jpg") << "not a picture";
    std::ofstream(folder / "notes.txt") << "not a picture either";
  }));
  auto* gallery = game->Component<Main::Wallpapers>("Gallery");
  ASSERT_EQ(gallery->Count(), 3u);
  // The order is by character code, with capitals before small letters: "B.png" comes before
  // "a.PNG". Sorting without regard to case would put "a.PNG" first.
  EXPECT_EQ(gallery->CurrentFile().filename(), "B.png");
  gallery->Scroll(1);
  EXPECT_EQ(gallery->CurrentFile().filename(), "a.PNG");
  gallery->Scroll(1);
  EXPECT_EQ(gallery->CurrentFile().filename(), "c #1 %2e%2e ?.png");
  EXPECT_GT(gallery->CurrentSprite()->PixelRect().width, 0.0f);
  // With three pictures, index 2 goes on to 0, and one step back from 0 gives 2.
  gallery->Scroll(1);
  EXPECT_EQ(gallery->CurrentIndex(), 0);
  gallery->Scroll(-1);
  EXPECT_EQ(gallery->CurrentIndex(), 2);
  EXPECT_EQ(gallery->CurrentSprite()->Pivot().x, 0.0f);
}

// These entries find their picture by a name made from the level's number: level 3 gives
// Walkthrough_3, and bonus level 1 gives Walkthrough_bonus_1, so the two kinds cannot clash.
TEST_F(ExtrasWindowsTest, TheOlderWalkthroughEntriesShowTheirPictureAndText) {
  const std::string assets = R"([
    {"id": "triggers/Start", "type": "StartGameButtonTrigger"},
    {"id": "levels/L3", "type": "KestraLevelConfig", "levelEndTrigger": "triggers/Start", "levelPrefixKey": "level_prefix", "levelNum": "3"},
    {"id": "levels/B1", "type": "KestraLevelConfig", "levelEndTrigger": "triggers/Start", "levelPrefixKey": "bonus_level", "levelNum": "1", "isBonus": true}])";
  // Builds the JSON for one entry: a toggle in the common group, a level config and a child named
  // after the id, such as "L3Label". The key "activateAfterLevel" is written only when a level is
  // given, so L3 has no condition and B1 waits for Level 3.
  auto entry = [](const std::string& id, const std::string& config, const std::string& after) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"},
      {"type": "Toggle", "group": "#entries/ToggleGroup"}, {"type": "WalkthroughLevel", "levelConfig": ")" + config + R"(")" +
           (after.empty() ? "" : R"(, "activateAfterLevel": ")" + after + "\"") + R"(}],
      "children": [{"name": ")" + id + R"(Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
  };
  // The group allows every toggle to be off, which the test needs to show the viewer with nothing
  // selected.
  const std::string objects = R"([{"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "viewer", "name": "Viewer", "components": [{"type": "RectTransform"},
      {"type": "Walkthrough", "levelImage": "#picture/Image", "levelDescription": "#hints/Text",
       "walkthroughLevels": ["#L3/WalkthroughLevel", "#B1/WalkthroughLevel"]}], "children": [
      {"id": "picture", "name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"id": "hints", "name": "Hints", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"id": "entries", "name": "Entries", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup", "allowSwitchOff": true}],
     "children": [)" + entry("L3", "levels/L3", "") + ", " + entry("B1", "levels/B1", "Level 3") + "]}]}]";
  // Only level 3 gets a picture file; the bonus entry goes without, for the last checks.
  ASSERT_TRUE(Build(objects, assets, [](const fs::path& content) {
    fs::create_directories(content / "Guides");
    fs::copy_file(ExtrasWindowsTestPicture(), content / "Guides" / "Walkthrough_3.png");
  }));
  auto* third = game->Component<Main::WalkthroughLevel>("L3");
  auto* bonus = game->Component<Main::WalkthroughLevel>("B1");
  EXPECT_EQ(third->Description(), "Walkthrough_3");
  EXPECT_EQ(bonus->Description(), "Walkthrough_bonus_1");
  EXPECT_EQ(game->Component<engine::ui::Text>("L3Label")->GetText(), "Level 3");
  EXPECT_EQ(game->Component<engine::ui::Text>("B1Label")->GetText(), "Bonus level 1");
  EXPECT_TRUE(third->GetToggle()->Interactable());
  EXPECT_FALSE(bonus->GetToggle()->Interactable()) << "Level 3 is not complete yet";
  EXPECT_EQ(bonus->Screenshot(), nullptr);

  auto* viewer = game->Component<Main::Walkthrough>("Viewer");
  auto* picture = game->Component<engine::ui::Image>("Picture");
  // With no entry switched on, the viewer shows neither picture nor text.
  viewer->ShowSelectedLevel();
  EXPECT_EQ(picture->GetSprite(), nullptr);
  EXPECT_EQ(game->Component<engine::ui::Text>("Hints")->GetText(), "");
  third->GetToggle()->SetIsOn(true);
  viewer->ShowSelectedLevel();
  ASSERT_NE(picture->GetSprite(), nullptr);
  EXPECT_EQ(picture->GetSprite()->File(), content->Path() / "Guides" / "Walkthrough_3.png");
  EXPECT_EQ(picture->GetColor().a, 1.0f);
  // The hint is the entry's description just as it stands.
  EXPECT_EQ(game->Component<engine::ui::Text>("Hints")->GetText(), "Walkthrough_3");
  // The bonus toggle is locked, so it is set from code and without telling its listeners.
  // ShowSelectedLevel still finds it, because it looks for the selected entry when called.
  third->GetToggle()->SetIsOn(false);
  bonus->GetToggle()->SetIsOnWithoutNotify(true);
  viewer->ShowSelectedLevel();
  // The picture of level 3 must not linger behind an entry that has none.
  EXPECT_EQ(picture->GetSprite(), nullptr) << "no picture for the bonus entry";
  EXPECT_EQ(picture->GetColor().a, 0.0f);
}

TEST_F(ExtrasWindowsTest, TheListArrowsMoveTheViewATenthOfItsRange) {
  // The list is 1100 high in a view of 100, which leaves a range of 1000. One arrow press is
  // therefore 100 units, or 0.1 of the normalized position.
  const char* objects = R"([{"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "view", "name": "View", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
      {"type": "ScrollRect", "content": "#list/RectTransform", "horizontal": false},
      {"type": "CustomScrollRect", "scrollRect": "#view/ScrollRect", "scrollBar": "#bar/Slider"}],
     "children": [{"id": "list", "name": "List", "components": [
       {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 1100]}]}]},
    {"id": "bar", "name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [20, 100]}, {"type": "Slider"}]}]}])";
  ASSERT_TRUE(Build(objects));
  auto* view = game->Component<engine::ui::ScrollRect>("View");
  auto* arrows = game->Component<Main::CustomScrollRect>("View");
  ASSERT_NEAR(view->VerticalNormalizedPosition(), 1.0f, 1e-4f);
  // Already at the top, so the position stays at 1 and does not run past it.
  arrows->ScrollUp();
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 1.0f, 1e-4f);
  arrows->ScrollDown();
  arrows->ScrollDown();
  // Two steps down from 1 give 0.8, and the slider takes the same value as the view.
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.8f, 1e-3f);
  EXPECT_NEAR(game->Component<engine::ui::Slider>("Bar")->Value(), 0.8f, 1e-3f);
  // Twelve steps from 0.8 would reach -0.4, so the position has to stop at 0.
  for (int i = 0; i < 12; ++i) arrows->ScrollDown();
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.0f, 1e-4f);
  arrows->ScrollUp();
  // One press moves straight up to 0.1: the steps lost at the bottom are not saved up and need no
  // undoing.
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.1f, 1e-3f);
}

}  // namespace

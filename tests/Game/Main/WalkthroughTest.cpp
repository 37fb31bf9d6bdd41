// The walkthrough viewer, the guides list, the gallery and the list arrows on small scenes of their
// own: page toggles by the number of pages, indices from the data checked, empty lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game/Main/CustomScrollRect.h"
#include "Game/Main/GuidesList.h"
#include "Game/Main/MenuWorld.h"
#include "Game/Main/Walkthrough.h"
#include "Game/Main/WalkthroughLevel.h"
#include "Game/Main/Wallpapers.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

namespace fs = std::filesystem;
using menutest::MenuWorld;
using menutest::SmallContent;

// The id page0 serves the viewer's "#page0/Toggle" reference, while the name Page0 serves the
// lookups by object name in VisiblePages; both have to follow the same index.
std::string WalkthroughTestToggle(int i) {
  return R"({"id": "page)" + std::to_string(i) + R"(", "name": "Page)" + std::to_string(i) +
         R"(", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image"}, {"type": "Toggle", "group": "#pages/ToggleGroup"}]})";
}

// A walkthrough with six page toggles and a list of guides, in a canvas; the guides given.
std::string WalkthroughTestScene(const std::string& guides, int listEntries = 2) {
  std::string toggles, toggleRefs;
  for (int i = 0; i < 6; ++i) {
    toggles += (i ? ", " : "") + WalkthroughTestToggle(i);
    // The separator has to become a std::string here because two literals cannot be joined with +;
    // the line above needs no such step, as the toggle is a string already.
    toggleRefs += std::string(i ? ", " : "") + "\"#page" + std::to_string(i) + "/Toggle\"";
  }
  std::string entries;
  for (int i = 0; i < listEntries; ++i) {
    entries += std::string(i ? ", " : "") + R"({"id": "entry)" + std::to_string(i) + R"(", "name": "Entry)" + std::to_string(i) +
               R"(", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"}, {"type": "Toggle"}],
                  "children": [{"name": "Label)" + std::to_string(i) + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
  }
  // The guides text goes in right after the prevButton value, so one that is not empty must begin
  // with a comma, as in , "guides": ["guides/One"]. With an empty one the key is left out and the
  // viewer takes the guides from the assets.
  return R"([{"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}], "children": [
    {"id": "viewer", "name": "Viewer", "components": [{"type": "RectTransform"},
      {"type": "Walkthrough", "window": "#box", "levelImage": "#picture/Image", "levelDescription": "#hints/Text",
       "levelName": "#title/Text", "pageToggles": [)" + toggleRefs + R"(], "nextButton": "#next/Button", "prevButton": "#prev/Button")" +
         guides + R"(}],
     "children": [{"id": "box", "name": "Box", "active": false, "components": [{"type": "RectTransform"}], "children": [
       {"id": "picture", "name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
       {"id": "hints", "name": "Hints", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"id": "title", "name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"id": "next", "name": "Next", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"id": "prev", "name": "Prev", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"id": "pages", "name": "Pages", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup"}], "children": [)" +
         toggles + R"(]}]}]},
    {"id": "list", "name": "List", "components": [{"type": "RectTransform"},
      {"type": "GuidesList", "walkthrough": "#viewer/Walkthrough"}], "children": [)" + entries + R"(]}]}])";
}

// The guides stand out of order on purpose for the order test: 12, bonus 2, 1. Their page counts
// of three, two and one give each way of laying out the toggles a guide.
const char* kWalkthroughTestGuides = R"([
  {"id": "guides/Three", "type": "Guide", "lvlNumber": 12,
   "pages": [{"strings": ["CollectWood"]}, {"strings": ["FixBridge", "UseLevers"]}, {"strings": ["CompleteGoals"]}]},
  {"id": "guides/Bonus", "type": "Guide", "lvlNumber": 2, "isBonusLvl": true,
   "pages": [{"strings": ["OpenChest"]}, {"strings": ["Trade"]}]},
  {"id": "guides/One", "type": "Guide", "lvlNumber": 1, "pages": [{"strings": ["RemoveObstacles"]}]}])";

// Holds the content folder and the world of one test. Each test calls Build itself because the
// arguments differ. The world is declared after the content, so it is destroyed first, while the
// folder object it was built from still exists.
class WalkthroughTest : public ::testing::Test {
 protected:
  // A second call in the same test replaces both content and world, so any component pointer taken
  // before it must be fetched again.
  bool Build(const std::string& guides = "", int listEntries = 2, const std::string& assets = kWalkthroughTestGuides) {
    content = std::make_unique<SmallContent>(WalkthroughTestScene(guides, listEntries), assets);
    game = std::make_unique<MenuWorld>(fs::path(), content->Path());
    // The shipped menu loads the language at start; this small scene does not, so it is read now.
    if (!Vantor::Common::Localization::LocalizationManager::LoadLocaleNow()) return false;
    return game->Build();
  }
  Main::Walkthrough* Viewer() { return game->Component<Main::Walkthrough>("Viewer"); }
  // Returns the indices of the toggles, not of the pages: {0, 1, 5} means that a third page sits
  // on toggle 5. It reads each object's own active flag.
  std::vector<int> VisiblePages() {
    std::vector<int> visible;
    for (int i = 0; i < 6; ++i) {
      if (game->Object("Page" + std::to_string(i))->ActiveSelf()) visible.push_back(i);
    }
    return visible;
  }
  std::string Text(const std::string& name) { return game->Component<engine::ui::Text>(name)->GetText(); }
  engine::ui::Image* Picture() { return game->Component<engine::ui::Image>("Picture"); }

  std::unique_ptr<SmallContent> content;
  std::unique_ptr<MenuWorld> game;
};

TEST_F(WalkthroughTest, GuidesComeInLevelOrderRegularLevelsFirst) {
  ASSERT_TRUE(Build());
  // Bonus levels come after all the regular ones whatever their number, so bonus 2 stands behind
  // 12. The other tests rely on this order: index 0 is Level 1, 1 is Level 12 and 2 is the bonus
  // level.
  const auto& guides = Viewer()->Guides();
  ASSERT_EQ(guides.size(), 3u);
  EXPECT_EQ(guides[0]->LvlNumber(), 1);
  EXPECT_EQ(guides[1]->LvlNumber(), 12);
  EXPECT_TRUE(guides[2]->IsBonusLvl());
  EXPECT_EQ(guides[1]->ScreenshotName(), "lvl12");
  EXPECT_EQ(guides[2]->ScreenshotName(), "bonus_lvl2");
  EXPECT_EQ(guides[2]->LevelName(), "Bonus level 2");
}

TEST_F(WalkthroughTest, TheSceneNameChoosesTheGuide) {
  ASSERT_TRUE(Build());
  struct Case {
    std::string scene;
    std::optional<std::size_t> index;
  };
  // The index is a place in the sorted guides. Kind and number must both match: "Level 2" finds
  // nothing because the guide with number 2 is a bonus one, and "Bonus Level 1" finds nothing
  // because guide 1 is regular. Case and trailing letters do not matter, as "the bonus 2b" shows,
  // and a number too large for an int gives no guide.
  const std::vector<Case> cases = {
      {"Level 12", 1},       {"Level 1", 0},          {"Bonus Level 2", 2}, {"the bonus 2b", 2},
      {"Level 2", std::nullopt}, {"Bonus Level 1", std::nullopt}, {"Map", std::nullopt}, {"Level", std::nullopt},
      {"Level 99999999999999", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Viewer()->GuideIndexForScene(c.scene), c.index) << c.scene;
  // The menu's own scene has no guide: nothing opens.
  Viewer()->ShowFromScene();
  EXPECT_EQ(Main::Window::CurrentWindow(), nullptr);
}

TEST_F(WalkthroughTest, ARegularGuideKeepsTheLastToggleForItsLastPage) {
  ASSERT_TRUE(Build());
  Viewer()->ShowFromLevel(Viewer()->Guides()[1]);
  // Of the three pages the first two take toggles 0 and 1 and the last takes toggle 5, the last of
  // the six; 2, 3 and 4 stay hidden.
  EXPECT_EQ(VisiblePages(), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(Text("Title"), "Level 12");
  EXPECT_EQ(Text("Hints"), "Gather wood.\n");
  // ActiveToggles holds just the shown toggles in order, so a position in it is a page number:
  // shown[2] is the object Page5 and opens page 2.
  std::vector<engine::ui::Toggle*> shown = Viewer()->ActiveToggles();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_TRUE(shown[0]->IsOn());
  shown[2]->SetIsOn(true);
  EXPECT_EQ(Viewer()->CurrentPage(), 2);
  EXPECT_EQ(Text("Hints"), "Keep an eye on the goals in the top right corner.\n");
  shown[1]->SetIsOn(true);
  EXPECT_EQ(Text("Hints"), "Lower the bridge to cross the river.\nPull the lever to move what it is tied to.\n");
}

TEST_F(WalkthroughTest, ABonusGuideShowsOneToggleAPageAndAOnePageGuideOnlyTheLast) {
  ASSERT_TRUE(Build());
  Viewer()->ShowFromLevel(Viewer()->Guides()[2]);
  EXPECT_EQ(VisiblePages(), (std::vector<int>{0, 1}));
  EXPECT_EQ(Text("Title"), "Bonus level 2");
  // The toggles are laid out anew for a guide shown over another. Its single page is also its
  // last, so it goes to toggle 5, yet the page number is 0.
  Viewer()->ShowFromLevel(Viewer()->Guides()[0]);
  EXPECT_EQ(VisiblePages(), (std::vector<int>{5}));
  ASSERT_EQ(Viewer()->ActiveToggles().size(), 1u);
  EXPECT_EQ(Viewer()->CurrentPage(), 0);
}

TEST_F(WalkthroughTest, PagesAndGuidesOutsideTheDataAreIgnoredAndAMissingScreenshotShowsNothing) {
  ASSERT_TRUE(Build());
  Viewer()->ShowPage(0);  // no guide yet
  // The page is -1 until a guide has been shown.
  EXPECT_EQ(Viewer()->CurrentPage(), -1);
  Viewer()->ShowFromLevel(Viewer()->Guides()[1]);
  // No Guides folder in this content: the picture is empty and invisible.
  EXPECT_EQ(Picture()->GetSprite(), nullptr);
  EXPECT_EQ(Picture()->GetColor().a, 0.0f);
  // The guide has pages 0 to 2, so 3 is the first number past the end. A refused number leaves
  // page 0 open instead of being moved to the nearest page.
  for (int page : {3, -1, 1000}) {
    Viewer()->ShowPage(page);
    EXPECT_EQ(Viewer()->CurrentPage(), 0) << page;
  }
  // Next moves between guides, not pages. The first call goes from guide 1 to 2, the last, and the
  // other two change nothing: there is no wrapping round, and the button can no longer be pressed.
  Viewer()->Next();
  Viewer()->Next();
  Viewer()->Next();
  EXPECT_EQ(Viewer()->CurrentIndex(), 2);
  EXPECT_FALSE(game->Component<engine::ui::Button>("Next")->Interactable());
  Viewer()->ShowFromLevel(nullptr);
  EXPECT_EQ(Viewer()->CurrentIndex(), 2);
}

TEST_F(WalkthroughTest, AScreenshotIsReadAsAFileOfTheGuidesFolder) {
  ASSERT_TRUE(Build());
  fs::create_directories(content->Path() / "Guides" / "lvl12");
  // Picture files count from 1 and pages from 0, so 2.png belongs to page 1 and page 0 stays
  // empty. The file is put there after Build and is still found, so it is looked up when the page
  // is shown.
  fs::copy_file(menutest::ShippedContent() / "Guides" / "lvl1" / "1.png", content->Path() / "Guides" / "lvl12" / "2.png");
  Viewer()->ShowFromLevel(Viewer()->Guides()[1]);
  EXPECT_EQ(Picture()->GetSprite(), nullptr);
  Viewer()->ShowPage(1);
  ASSERT_NE(Picture()->GetSprite(), nullptr);
  EXPECT_EQ(Picture()->GetSprite()->File(), content->Path() / "Guides" / "lvl12" / "2.png");
  EXPECT_GT(Picture()->GetSprite()->PixelRect().width, 0.0f);
  EXPECT_EQ(Picture()->GetColor().a, 1.0f);
}

TEST_F(WalkthroughTest, WithoutGuidesNothingOpensAndNothingBreaks) {
  ASSERT_TRUE(Build("", 2, "[]"));
  EXPECT_TRUE(Viewer()->Guides().empty());
  Viewer()->Next();
  Viewer()->Previous();
  Viewer()->ShowPage(0);
  Viewer()->ShowSelectedLevel();
  EXPECT_EQ(Main::Window::CurrentWindow(), nullptr);
  auto* list = game->Component<Main::GuidesList>("List");
  // The authored entries stay in the list when there are no guides; they are only hidden.
  ASSERT_EQ(list->Toggles().size(), 2u);
  EXPECT_FALSE(game->Object("Entry0")->ActiveSelf());
  list->ShowSelectedGuide();
  EXPECT_EQ(Main::Window::CurrentWindow(), nullptr);
}

TEST_F(WalkthroughTest, TheListGrowsToOneEntryPerGuideAndHidesEntriesWithoutOne) {
  ASSERT_TRUE(Build("", 1));
  auto* list = game->Component<Main::GuidesList>("List");
  // One authored entry and three guides: the list adds the two entries it lacks.
  ASSERT_EQ(list->Toggles().size(), 3u);
  std::vector<std::string> labels;
  for (const auto& toggle : list->Toggles()) {
    labels.push_back(toggle.Get()->GetSceneObject().GetComponentInChildren<engine::ui::Text>(true)->GetText());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Level 1", "Level 12", "Bonus level 2"}));
  // Entries and guides share their index, so entry 1 is Level 12 by the sorted order, not by the
  // order of the assets.
  list->Toggles()[1].Get()->SetIsOn(true);
  list->ShowSelectedGuide();
  EXPECT_EQ(Viewer()->CurrentGuide()->LvlNumber(), 12);

  // An authored list names only the guides it wants; a list longer than the guides says so once.
  ASSERT_TRUE(Build(R"(, "guides": ["guides/One"])", 3));
  list = game->Component<Main::GuidesList>("List");
  EXPECT_EQ(Viewer()->Guides().size(), 1u);
  EXPECT_TRUE(game->Object("Entry0")->ActiveSelf());
  EXPECT_FALSE(game->Object("Entry1")->ActiveSelf());
  EXPECT_FALSE(game->Object("Entry2")->ActiveSelf());
  // Entries 1 and 2 both lack a guide, but the last message is still the one about entry 1: the
  // second gap adds none of its own.
  EXPECT_EQ(engine::Log::LastMessage(), "Guide #1 is null");
  // The toggle of a hidden entry can still be switched on from code, so showing the selection has
  // to cope with an index that has no guide.
  list->Toggles()[2].Get()->SetIsOn(true);
  list->ShowSelectedGuide();
  EXPECT_EQ(Main::Window::CurrentWindow(), nullptr);
}

}  // namespace

// The main menu's extras as shipped: the walkthrough with a page for every level, the wallpaper
// gallery and the soundtrack player, their copies landing in a documents folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Game/Main/ExtrasCopy.h"
#include "Game/Main/GuidesList.h"
#include "Game/Main/GuidesListWindow.h"
#include "Game/Main/MenuWorld.h"
#include "Game/Main/SoundtrackConfirmation.h"
#include "Game/Main/Soundtracks.h"
#include "Game/Main/Walkthrough.h"
#include "Game/Main/WallpaperConfirmation.h"
#include "Game/Main/Wallpapers.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/Files.h"
#include "engine/Paths.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

namespace fs = std::filesystem;
using Main::Window;
using menutest::MenuWorld;

// Runs the whole menu with the documents path pointing into a temporary folder, set before the
// game is prepared. The folder is declared before the game and so is destroyed after it.
class ExtrasMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetDocuments(documents.Path());
    game.Prepare({"Ann"});
  }
  void TearDown() override { engine::Paths::SetDocuments({}); }

  // Presses a button by object name and lets the menu settle, so the next line sees the finished
  // window change. ASSERT_NE returns only from this helper: when a button is missing the failure
  // is recorded and the calling test carries on.
  void Press(const std::string& button) {
    engine::ui::Button* found = game.Component<engine::ui::Button>(button);
    ASSERT_NE(found, nullptr) << button;
    found->Press();
    game.Settle();
  }
  Main::Walkthrough* Viewer() { return game.Component<Main::Walkthrough>("GuideViewer"); }
  Main::Wallpapers* Gallery() { return game.Component<Main::Wallpapers>("Wallpapers"); }
  Main::Soundtracks* Player() { return game.Component<Main::Soundtracks>("Soundtracks"); }
  // The object must exist and carry a Text, since the result is dereferenced unchecked.
  std::string TextOf(const std::string& name) { return game.Component<engine::ui::Text>(name)->GetText(); }
  const engine::AudioClip* Clip(const std::string& id) { return game.database.Find<engine::AudioClip>(id); }
  // Gives the clip set on the music source without asking whether it is playing. It needs an
  // AudioManager, so it is of use only once the game is built.
  const engine::AudioClip* Playing() {
    return Vantor::Common::Audio::AudioManager::ExistingInstance()->MusicAudioSource()->Clip();
  }

  testsupport::TempFolder documents;
  MenuWorld game;
};

// Windows behave like a stack: closing the guides, the wallpapers or the soundtracks makes the
// extras menu current again, and its own back button leaves no window open.
TEST_F(ExtrasMenuTest, TheExtrasButtonOpensTheExtrasAndEachOfItsWindows) {
  ASSERT_TRUE(game.Build());
  Press("ExtrasButton");
  Window* extras = game.Component<Window>("ExtrasMenu");
  EXPECT_EQ(Window::CurrentWindow(), extras);
  Press("ToWalkthrough");
  EXPECT_EQ(Window::CurrentWindow(), game.Component<Main::GuidesListWindow>("Guides"));
  Press("GuidesClose");
  EXPECT_EQ(Window::CurrentWindow(), extras);
  Press("ToWallpapers");
  EXPECT_EQ(Window::CurrentWindow(), Gallery());
  Press("WallpapersClose");
  Press("ToSoundtracks");
  EXPECT_EQ(Window::CurrentWindow(), Player());
  Press("SoundtracksClose");
  Press("ExtrasBack");
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
}

// Takes the list of levels from the project's scenes, so a newly added level without a guide fails
// here.
TEST_F(ExtrasMenuTest, EveryShippedLevelHasAGuideWithAScreenshotForEachPage) {
  ASSERT_TRUE(game.Build());
  const std::vector<const Main::Guide*>& guides = Viewer()->Guides();
  std::vector<std::string> levels;
  for (const auto& scene : game.database.GetProject().Scenes()) {
    // rfind with position 0 matches only at the start of the name, so "Bonus Level 1" is not
    // caught by the first prefix and needs the second.
    if (scene.name.rfind("Level ", 0) == 0 || scene.name.rfind("Bonus Level ", 0) == 0) levels.push_back(scene.name);
  }
  // Equal counts, along with the lookup for each level below, rule out spare guides as well as
  // absent ones.
  ASSERT_EQ(guides.size(), levels.size());
  for (const std::string& level : levels) {
    std::optional<std::size_t> index = Viewer()->GuideIndexForScene(level);
    ASSERT_TRUE(index) << level << " has no guide";
    const Main::Guide* guide = guides[*index];
    for (std::size_t page = 0; page < guide->Pages().size(); ++page) {
      // Pages count from 0 but their picture files from 1: page 0 is shown by 1.png.
      const fs::path shot = engine::Paths::StreamingAssets() / "Guides" / guide->ScreenshotName() /
                            (std::to_string(page + 1) + ".png");
      EXPECT_TRUE(fs::is_regular_file(shot)) << shot;
      // The limit is 122,880 bytes for each picture.
      EXPECT_LT(fs::file_size(shot), 120u * 1024u) << shot << " should stay small";
      EXPECT_FALSE(guide->Pages()[page].Strings().empty()) << level << " page " << page + 1;
    }
  }
}

// Walks one reader's path: pick a level in the list, turn a page, step to the neighbouring guides,
// and close back to the list. Each stage starts from the state the one before it left, so the
// order of the presses matters.
TEST_F(ExtrasMenuTest, ChoosingALevelShowsItsGuidePageByPageAndTheNeighbouringGuides) {
  ASSERT_TRUE(game.Build());
  Press("ExtrasButton");
  Press("ToWalkthrough");
  auto* list = game.Component<Main::GuidesList>("GuidesContent");
  ASSERT_EQ(list->Toggles().size(), Viewer()->Guides().size());
  EXPECT_EQ(game.Component<engine::ui::Text>("GuideEntryLabel")->GetText(), "Level 1");
  std::vector<std::string> labels;
  for (const auto& toggle : list->Toggles()) {
    labels.push_back(toggle.Get()->GetSceneObject().GetComponentInChildren<engine::ui::Text>(true)->GetText());
  }
  // The list counts from 0, so entry 2 is Level 3, the entry switched on below.
  EXPECT_EQ(labels[2], "Level 3");
  // The bonus levels' guides close the list.
  EXPECT_EQ(labels.back(), "Bonus level 3");
  EXPECT_EQ(labels[labels.size() - 3], "Bonus level 1");

  // Switching an entry on is what opens the viewer; no further button is pressed.
  list->Toggles()[2].Get()->SetIsOn(true);
  game.Settle();
  ASSERT_EQ(Window::CurrentWindow(), Viewer());
  EXPECT_EQ(Viewer()->CurrentGuide()->LvlNumber(), 3);
  EXPECT_EQ(TextOf("GuideTitle"), "Level 3");
  EXPECT_EQ(TextOf("GuideHints"), "Clear the path to the bushes.\nClear the obstacles that close the roads.\n");
  auto* picture = game.Component<engine::ui::Image>("GuidePicture");
  ASSERT_NE(picture->GetSprite(), nullptr);
  EXPECT_EQ(picture->GetSprite()->File(), engine::Paths::StreamingAssets() / "Guides/lvl3/1.png");
  EXPECT_FALSE(list->Toggles()[2].Get()->IsOn()) << "the list forgets the choice, so it can be made again";

  // Two pages and three dots: the first dot and the last (standing for the last page) show.
  std::vector<engine::ui::Toggle*> dots = Viewer()->ActiveToggles();
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[1], game.Component<engine::ui::Toggle>("GuidePage3"));
  EXPECT_FALSE(game.Object("GuidePage2")->ActiveSelf());
  // The second visible dot is the third object, yet it leads to page index 1, the last of the two
  // pages, whose picture is 2.png.
  dots[1]->SetIsOn(true);
  EXPECT_EQ(Viewer()->CurrentPage(), 1);
  EXPECT_EQ(picture->GetSprite()->File(), engine::Paths::StreamingAssets() / "Guides/lvl3/2.png");

  Press("GuideNext");
  EXPECT_EQ(Viewer()->CurrentGuide()->LvlNumber(), 4);
  // A new guide opens on its first page, although the previous one was left on its second.
  EXPECT_EQ(Viewer()->CurrentPage(), 0);
  // Three presses lead from Level 4 back to the first guide; the other two show that the index
  // stops at 0 and does not wrap as the gallery does.
  for (int i = 0; i < 5; ++i) Press("GuidePrev");
  EXPECT_EQ(Viewer()->CurrentIndex(), 0);
  EXPECT_FALSE(game.Component<engine::ui::Button>("GuidePrev")->Interactable());
  EXPECT_TRUE(game.Component<engine::ui::Button>("GuideNext")->Interactable());
  Press("GuideClose");
  EXPECT_EQ(Window::CurrentWindow(), game.Component<Main::GuidesListWindow>("Guides"));
}

// With four pictures, going back from index 0 gives 3 and going forward from 3 gives 0. One more
// step moves to index 1, so the saved picture is not simply the first.
TEST_F(ExtrasMenuTest, TheGalleryWrapsBothWaysAndCopiesThePictureIntoTheDocumentsFolder) {
  ASSERT_TRUE(game.Build());
  Press("ExtrasButton");
  Press("ToWallpapers");
  Main::Wallpapers* gallery = Gallery();
  ASSERT_EQ(gallery->Count(), 4u);
  auto* picture = game.Component<engine::ui::Image>("WallpaperPicture");
  // The image on screen must be the gallery's current sprite itself, so the view and the index
  // cannot drift apart.
  EXPECT_EQ(picture->GetSprite(), gallery->CurrentSprite());
  EXPECT_NE(picture->GetSprite(), nullptr);
  Press("WallpaperPrev");
  EXPECT_EQ(gallery->CurrentIndex(), 3);
  EXPECT_EQ(picture->GetSprite(), gallery->CurrentSprite());
  Press("WallpaperNext");
  EXPECT_EQ(gallery->CurrentIndex(), 0);
  Press("WallpaperNext");
  EXPECT_EQ(gallery->CurrentIndex(), 1);

  Press("WallpaperSave");
  auto* confirmation = game.Component<Main::WallpaperConfirmation>("SaveWallpaper");
  ASSERT_EQ(Window::CurrentWindow(), confirmation);
  const fs::path target = documents.Path() / "Kestra";
  // The question names the full target folder, so the expected text is built from this test's own
  // documents path.
  EXPECT_EQ(TextOf("SaveWallpaperText"), "Copy this wallpaper into the folder " + target.string() + "?");
  Press("SaveWallpaperOk");
  const fs::path copy = target / gallery->CurrentFile().filename();
  // The copy keeps the picture's file name and its exact bytes. After a successful copy the
  // confirmation closes and the gallery is current again.
  EXPECT_EQ(engine::Files::ReadAll(copy), engine::Files::ReadAll(gallery->CurrentFile()));
  EXPECT_EQ(Window::CurrentWindow(), gallery);
}

TEST_F(ExtrasMenuTest, AFailedCopyIsReportedAndTheWindowStaysOpen) {
  // A plain file takes the copy folder's name before the menu is built, so the folder cannot be
  // created and the copy has to fail.
  std::ofstream(documents.Path() / "Kestra") << "a file where the folder should be";
  ASSERT_TRUE(game.Build());
  Press("ExtrasButton");
  Press("ToSoundtracks");
  Press("Track1Save");
  auto* confirmation = game.Component<Main::SoundtrackConfirmation>("SaveTrack");
  ASSERT_EQ(Window::CurrentWindow(), confirmation);
  Press("SaveTrackOk");
  // On failure the confirmation stays the current window and its question gives way to the failure
  // text, so the player learns of it where they pressed OK.
  EXPECT_TRUE(confirmation->Failed());
  EXPECT_EQ(Window::CurrentWindow(), confirmation);
  EXPECT_EQ(TextOf("SaveTrackText"), "The file could not be copied into " + (documents.Path() / "Kestra").string() +
                                         ". Check that you may write to that folder.");
  EXPECT_EQ(engine::Files::ReadAll(documents.Path() / "Kestra"), "a file where the folder should be");
}

// The three tracks are Menu, Map and Level at indexes 0 to 2, and -1 means that none was chosen.
// Pressing the playing track again stops it and brings back the menu's music, and so does closing
// the window.
TEST_F(ExtrasMenuTest, ThePlayerPlaysAndStopsTracksAndCopiesOne) {
  ASSERT_TRUE(game.Build());
  Press("ExtrasButton");
  Press("ToSoundtracks");
  EXPECT_EQ(Playing(), Clip("clips/Music/Menu"));
  // Reads the sprite on a track's button: the pause sprite marks the playing track, the play
  // sprite the others.
  auto look = [&](int track) { return game.Component<engine::ui::Image>("Track" + std::to_string(track) + "Play")->GetSprite(); };
  const auto* play = game.database.Find<engine::Sprite>("sprites/Extras/Play");
  const auto* pause = game.database.Find<engine::Sprite>("sprites/Extras/Pause");
  Press("Track1Play");
  game.Frames(150);  // a fade out and in
  EXPECT_EQ(Player()->CurrentPlaying(), 1);
  EXPECT_EQ(Playing(), Clip("clips/Music/Map"));
  EXPECT_EQ(look(0), play);
  EXPECT_EQ(look(1), pause);
  Press("Track1Play");
  game.Frames(150);
  EXPECT_EQ(Player()->CurrentPlaying(), -1);
  EXPECT_EQ(Playing(), Clip("clips/Music/Menu"));
  // The menu's music is the same piece as track 0, yet that track's button shows the play sprite
  // too, because the player did not start it.
  for (int track = 0; track < 3; ++track) EXPECT_EQ(look(track), play) << track;

  Press("Track2Play");
  game.Frames(150);
  EXPECT_EQ(Playing(), Clip("clips/Music/Level"));
  // Closes the window while track 2 is still playing, to show that leaving has the same effect as
  // pressing stop.
  Press("SoundtracksClose");
  game.Frames(150);
  EXPECT_EQ(Player()->CurrentPlaying(), -1);
  EXPECT_EQ(Playing(), Clip("clips/Music/Menu"));
  EXPECT_EQ(look(2), play);

  // The player opens again after that and a copy works while nothing is playing; saving does not
  // depend on the chosen track.
  Press("ToSoundtracks");
  Press("Track2Save");
  Press("SaveTrackOk");
  EXPECT_EQ(engine::Files::ReadAll(documents.Path() / "Kestra" / "Level.ogg"),
            engine::Files::ReadAll(engine::Paths::StreamingAssets() / "Soundtrack" / "Level.ogg"));
  EXPECT_EQ(Window::CurrentWindow(), Player());
}

// The player copies the files of its own folder; they are the game's music, byte for byte
// (scripts/make-sounds.sh writes both).
// The walkthrough's list of levels runs down by itself; the reader's wheel, a drag or an arrow
// holds it for three seconds of real time, after which it goes on from where the reader left it.
TEST_F(ExtrasMenuTest, TheGuidesListRunsDownByItselfAndWaitsThreeSecondsForTheReader) {
  // A normalized position of 1 is the top of the list and 0 the bottom, so running down makes the
  // value fall.
  ASSERT_TRUE(game.Build());
  Press("ExtrasButton");
  Press("ToWalkthrough");
  auto* view = game.Component<engine::ui::ScrollRect>("GuidesView");
  ASSERT_NE(view, nullptr);
  // After this second the list must have moved but not yet reached the end, or the later checks
  // would have no room to see it move.
  game.Frames(60);
  const float running = view->VerticalNormalizedPosition();
  EXPECT_LT(running, 1.0f);
  EXPECT_GT(running, 0.0f);
  view->Scroll({0.0f, 1.0f});  // the wheel turned away: back up a notch, and the list waits
  game.Frames(2);               // (a step already under way still ends)
  // Read after the leftover step has ended, so the comparison below can ask for an unchanged
  // position.
  const float held = view->VerticalNormalizedPosition();
  EXPECT_GT(held, running);
  // At 60 frames to the second, the 2 and 170 frames make 172, just short of the 180 in three
  // seconds. The next 60 bring it to 232, by which time the list must be moving again.
  game.Frames(170);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), held);
  game.Frames(60);
  EXPECT_LT(view->VerticalNormalizedPosition(), held);
  Press("GuidesDown");  // an arrow holds it too
  const float pressed = view->VerticalNormalizedPosition();
  // Two seconds lie within the wait that the arrow began.
  game.Frames(120);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), pressed);
}

// Names the files through the player itself, so its track list is checked together with the
// folder. Indexes outside 0 to 2 give an empty name instead of failing.
TEST_F(ExtrasMenuTest, TheSoundtrackFolderHoldsTheGamesMusic) {
  ASSERT_TRUE(game.Build());
  for (int track = 0; track < 3; ++track) {
    const std::string name = Player()->TrackName(track);
    ASSERT_FALSE(name.empty()) << track;
    const auto copy = engine::Files::ReadAll(engine::Paths::StreamingAssets() / "Soundtrack" / name);
    // Makes sure the file could be read, so that two unreadable files cannot pass as equal.
    ASSERT_TRUE(copy) << name;
    EXPECT_EQ(copy, engine::Files::ReadAll(engine::Paths::StreamingAssets() / "sounds" / "Music" / name)) << name;
  }
  EXPECT_TRUE(Player()->TrackName(3).empty());
  EXPECT_TRUE(Player()->TrackName(-1).empty());
}

// A level scene with the guide expected for it. The number alone is not enough: "Level 1" and
// "Bonus Level 1" both carry 1, and the flag tells them apart.
struct ExtrasMenuLevelGuide {
  std::string scene;
  int number;
  bool bonus;
};

// Builds its own game in the test body, because the scene to start in comes from the parameter.
class WalkthroughInALevelTest : public ::testing::TestWithParam<ExtrasMenuLevelGuide> {};

// The book button below the pause button opens the level's own guide and pauses the level until
// the window is closed.
TEST_P(WalkthroughInALevelTest, TheBookButtonShowsTheLevelsGuideAndPausesTheLevel) {
  MenuWorld game;
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build(120, GetParam().scene));
  auto* level = Vantor::Game::Level::Level::ExistingInstance();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->Paused());
  // The level's briefing may be open: the walkthrough opens over it and gives it back.
  Window* below = Window::CurrentWindow();
  // Below may be null when no briefing is open; the check after closing holds in both cases.
  game.Component<engine::ui::Button>("GuideButton")->Press();
  game.Settle();
  auto* viewer = game.Component<Main::Walkthrough>("WalkthroughWindow");
  ASSERT_EQ(Window::CurrentWindow(), viewer);
  ASSERT_NE(viewer->CurrentGuide(), nullptr);
  EXPECT_EQ(viewer->CurrentGuide()->LvlNumber(), GetParam().number);
  EXPECT_EQ(viewer->CurrentGuide()->IsBonusLvl(), GetParam().bonus);
  EXPECT_NE(game.Component<engine::ui::Image>("GuidePicture")->GetSprite(), nullptr);
  // The level was running before the press, so this pause comes from the walkthrough and has to
  // end with it.
  EXPECT_TRUE(level->Paused());
  game.Component<engine::ui::Button>("GuideClose")->Press();
  game.Settle();
  EXPECT_EQ(Window::CurrentWindow(), below);
  EXPECT_FALSE(level->Paused());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, WalkthroughInALevelTest,
                         ::testing::Values(ExtrasMenuLevelGuide{"Level 1", 1, false}, ExtrasMenuLevelGuide{"Level 12", 12, false},
                                           ExtrasMenuLevelGuide{"Bonus Level 1", 1, true}),
                         [](const ::testing::TestParamInfo<ExtrasMenuLevelGuide>& info) {
                           // GoogleTest allows no spaces in a test name, so "Bonus Level 1"
                           // becomes "BonusLevel1".
                           std::string name = info.param.scene;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace

namespace {

// Opened over the pause menu, the walkthrough leaves the pause to the menu.
TEST(WalkthroughOverThePauseMenuTest, ClosingTheWalkthroughKeepsThePausedLevelPaused) {
  // Here the level is already paused when the walkthrough opens, unlike in the test above.
  // Resuming without regard to the earlier state would let the level run behind the open menu.
  MenuWorld game;
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build(120, "Level 1"));
  auto* level = Vantor::Game::Level::Level::ExistingInstance();
  ASSERT_NE(level, nullptr);
  game.Component<Window>("LevelMenu")->Show();
  game.Settle();
  ASSERT_TRUE(level->Paused());
  auto* viewer = game.Component<Main::Walkthrough>("WalkthroughWindow");
  // Opens the viewer by a direct call, while the menu is the current window.
  viewer->ShowFromScene();
  game.Settle();
  ASSERT_EQ(Window::CurrentWindow(), viewer);
  viewer->Close();
  game.Settle();
  // The menu is the current window again, and the pause it began still holds.
  EXPECT_EQ(Window::CurrentWindow(), game.Component<Window>("LevelMenu"));
  EXPECT_TRUE(level->Paused());
}

}  // namespace

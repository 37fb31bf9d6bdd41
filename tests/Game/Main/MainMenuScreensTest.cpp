// The shipped main menu scene driven through its windows, with the players on disk in a
// temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Game/Main/ButtonClickSound.h"
#include "Game/Main/Difficulty.h"
#include "Game/Main/MainMenu.h"
#include "Game/Main/ConfirmWindow.h"
#include "Game/Main/NewPlayerWindow.h"
#include "Game/Main/Options.h"
#include "Game/Main/PlayerName.h"
#include "Game/Main/ProfileErrorWindow.h"
#include "Game/Main/Profiles.h"
#include "Game/Main/MenuWorld.h"
#include "Vantor/Common/Cheats.h"
#include "engine/animation/Animator.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Cursor.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/backend/headless/InputScript.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

namespace fs = std::filesystem;
using menutest::MenuWorld;
using Main::Window;
using Vantor::Common::Audio::AudioManager;

// The instance is dereferenced unchecked, so call this after the scene is built.
AudioManager& Audio() { return *AudioManager::ExistingInstance(); }

// Gives each test a fresh world and short lookups by object name in the shipped scene. The scene
// is not built yet when a test starts: players go on disk first with Prepare, then Build loads the
// scene, and only then do the lookups find anything.
class MainMenuScreensTest : public ::testing::Test {
 protected:
  engine::ui::Button* ButtonNamed(const std::string& name) { return game.Component<engine::ui::Button>(name); }
  engine::ui::Toggle* ToggleNamed(const std::string& name) { return game.Component<engine::ui::Toggle>(name); }
  engine::ui::InputField* NameField() { return game.Component<engine::ui::InputField>("NameField"); }
  Main::NewPlayerWindow* NewPlayer() { return game.Component<Main::NewPlayerWindow>("NewPlayer"); }
  Main::Profiles* Players() { return game.Component<Main::Profiles>("Players"); }
  Main::Options* OptionsWindow() { return game.Component<Main::Options>("Options"); }
  Main::Difficulty* DifficultyWindow() { return game.Component<Main::Difficulty>("Difficulty"); }
  std::string Greeting() { return game.Component<engine::ui::Text>("Greeting")->GetText(); }
  // Replaces the whole text rather than adding to it. The frame afterwards gives the window time
  // to respond before a test reads the confirm button.
  void Type(const std::string& text) {
    NameField()->SetText(text);
    game.Frames(1);
  }
  // Asks the store for its names. What is really in the folder is checked separately with OnDisk
  // and ReadFile.
  std::vector<std::string> Names() { return MenuWorld::Store()->GetProfileNames(); }

  MenuWorld game;
};

// Without Prepare there is just the unnamed profile of a first start. The greeting then has no
// "Hello" part, which leaves the second half with its leading space.
TEST_F(MainMenuScreensTest, AFreshInstallationAsksForANameThatCannotBeCancelled) {
  ASSERT_TRUE(game.Build());
  EXPECT_EQ(Window::CurrentWindow(), NewPlayer());
  EXPECT_EQ(NameField()->GetText(), "Player");
  EXPECT_FALSE(ButtonNamed("NewCancel")->Interactable());
  EXPECT_TRUE(ButtonNamed("NewOk")->Interactable());
  EXPECT_EQ(Greeting(), " Not you? Change player");
}

// Loads the scene directly because Build would run 60 frames, enough for the window to open before
// the progress screen is up.
TEST_F(MainMenuScreensTest, TheNewPlayerWindowWaitsForTheProgressScreen) {
  ASSERT_TRUE(game.world.LoadSceneNow("Main"));
  Startup::Preloader* preloader = game.ShowProgressScreen();
  // Two seconds at 60 frames a second, twice what Build normally allows, so a window that did not
  // wait would be open by now.
  game.Frames(120);
  ASSERT_TRUE(Startup::Preloader::Visible());
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
  MenuWorld::Announce(Vantor::Common::SceneManagement::SceneSwitcherEventType::SceneSwitchingComplete);
  // The bar closes in seven steps of 0.1 s, then the window waits 0.3 s more.
  game.Frames(40);
  // Seven steps of 0.1 s are 42 frames, so after 40 the bar is still there.
  EXPECT_TRUE(preloader->Shown());
  // Now 48 frames have passed: the bar is gone, but the further 0.3 s (18 frames) runs to about
  // frame 60, so no window is open yet.
  game.Frames(8);
  EXPECT_FALSE(Startup::Preloader::Visible());
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
  // At 78 frames both waits are over.
  game.Frames(30);
  EXPECT_EQ(Window::CurrentWindow(), NewPlayer());
}

TEST_F(MainMenuScreensTest, ClickingTheNameFieldSelectsTheSuggestedNameSoTypingReplacesIt) {
  ASSERT_TRUE(game.Build());
  ASSERT_EQ(NameField()->GetText(), "Player");
  // The click point is taken from the field's laid-out rectangle, so the test keeps working when
  // the field is moved in the scene.
  const engine::Rect rect = engine::ui::RectTransform::Of(NameField()->GetSceneObject()).WorldRect();
  const int x = static_cast<int>(rect.x + rect.width / 2), y = static_cast<int>(rect.y + rect.height / 2);
  std::vector<std::string> errors;
  auto script = engine::InputScript::Parse("[{\"frame\": 1, \"click\": [" + std::to_string(x) + ", " +
                                               std::to_string(y) + "]}, {\"frame\": 4, \"text\": \"Ann\"}]",
                                           "test", errors);
  ASSERT_TRUE(script) << errors.front();
  // The script counts its frames from the start of the run, while the world has already run some.
  // Adding the current count puts the steps ahead: at count 60 the click falls on frame 61 and the
  // text on 64.
  for (auto step : script->Steps()) {
    step.frame += game.world.GetTime().frameCount;
    game.backend.Script().Add(step);
  }
  // Two frames take in the click at 1 but not the text at 4, so the selection can be seen before
  // typing replaces it. The three frames after that reach the text.
  game.Frames(2);
  EXPECT_TRUE(NameField()->IsTextSelected());
  game.Frames(3);
  EXPECT_EQ(NameField()->GetText(), "Ann");
  EXPECT_TRUE(NameField()->IsFocused());
  EXPECT_TRUE(ButtonNamed("NewOk")->Interactable());
  // Losing just the last letter shows that the typed name is no longer selected and that the caret
  // stands at its end.
  game.NextFrame("key", "Backspace");
  game.Frames(2);
  EXPECT_EQ(NameField()->GetText(), "An");
}

TEST_F(MainMenuScreensTest, TheFirstNameRenamesTheUnnamedProfileAndLeadsToTheDifficulty) {
  ASSERT_TRUE(game.Build());
  // A first start already has one profile, whose name is empty. Creating the first player renames
  // it, so the list still has one entry afterwards.
  EXPECT_EQ(Names(), (std::vector<std::string>{""}));
  Type("Ann");
  NewPlayer()->CreatePlayer();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann"}));
  EXPECT_TRUE(game.OnDisk("Ann"));
  // An empty name stands for the file ".profile", which must not stay behind after the rename.
  EXPECT_FALSE(game.OnDisk(""));
  // The difficulty test below shows 0 as Easy and 2 as Hard, so a new player starts on the mode
  // between them.
  EXPECT_EQ(MenuWorld::Player()->GameMode(), 1);
  EXPECT_EQ(MenuWorld::Player()->GetPersistentResourceCount("tutorial"), 1.0f);
  EXPECT_EQ(Greeting(), "Hello, Ann! Not you? Change player");
  // The name window has to close before the difficulty window opens, and both take frames.
  game.Settle();
  EXPECT_EQ(Window::CurrentWindow(), DifficultyWindow());
  DifficultyWindow()->Apply();
  game.Settle();
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
}

// Differs from the first start in that a window is already open: the players window waits beneath
// while the name and the difficulty are asked for, and comes back when they are done.
TEST_F(MainMenuScreensTest, APlayerAddedFromThePlayersWindowLeadsBackThere) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  Players()->Show();
  game.Settle();
  NewPlayer()->Show();
  Type("Bob");
  NewPlayer()->CreatePlayer();
  game.Settle();
  EXPECT_EQ(Window::CurrentWindow(), DifficultyWindow());
  DifficultyWindow()->Apply();
  game.Settle();
  EXPECT_EQ(Window::CurrentWindow(), Players());
  // The stack holds the windows waiting beneath, not the current one, so it is empty once the
  // players window is current again.
  EXPECT_TRUE(Window::WindowsStack().empty());
  EXPECT_EQ(game.Component<engine::ui::Text>("Slot1Label")->GetText(), "Bob");
  EXPECT_TRUE(ToggleNamed("Slot1")->IsOn());
  EXPECT_FALSE(ToggleNamed("Slot0")->IsOn());
}

TEST_F(MainMenuScreensTest, ConfirmStaysOffForNamesTheStoreRefusesOrAPlayerHas) {
  game.Prepare({"Ann", "Bob"});
  ASSERT_TRUE(game.Build());
  NewPlayer()->Show();
  // With other players present no name is suggested, unlike the "Player" of a first start, and
  // cancelling is allowed.
  EXPECT_EQ(NameField()->GetText(), "");
  EXPECT_TRUE(ButtonNamed("NewCancel")->Interactable());
  // Empty, taken in another letter case (twice), blanks alone, a device name reserved by Windows,
  // and a trailing dot, which Windows drops from file names.
  for (const char* refused : {"", "ann", "BOB", "   ", "CON", "Cid."}) {
    Type(refused);
    EXPECT_FALSE(ButtonNamed("NewOk")->Interactable()) << refused;
  }
  // The field itself drops what can never be in a name.
  Type("C/i:d");
  // The slash and the colon are gone, and what is left is a free name, so confirm comes on.
  EXPECT_EQ(NameField()->GetText(), "Cid");
  EXPECT_TRUE(ButtonNamed("NewOk")->Interactable());
  // A refused name is not created even when confirm is called anyway.
  Type("ann");
  // Calling the method directly goes round the disabled button, so the window must check the name
  // itself.
  NewPlayer()->CreatePlayer();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(MainMenuScreensTest, ANewPlayerBesideOthersSavesTheCurrentOne) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  // Changed in memory without a save, so finding 0.9 in Ann's file below proves that creating Bob
  // wrote her profile first.
  MenuWorld::Player()->SetMusicVolume(0.9f);
  NewPlayer()->Show();
  Type("Bob");
  NewPlayer()->CreatePlayer();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(MenuWorld::Store()->ActiveProfileName(), "Bob");
  EXPECT_EQ(game.ReadFile("Ann")->MusicVolume(), 0.9f);
  // Bob starts with the default volume and takes nothing over from Ann.
  EXPECT_EQ(MenuWorld::Player()->MusicVolume(), 0.5f);
}

// Slots follow the order of creation, and the last prepared player is the active one, so Bob's
// slot is on.
TEST_F(MainMenuScreensTest, TheSlotsShowThePlayersWithTheActiveOneOn) {
  game.Prepare({"Ann", "Bob"});
  ASSERT_TRUE(game.Build());
  Players()->Show();
  game.Frames(1);
  EXPECT_EQ(game.Component<engine::ui::Text>("Slot0Label")->GetText(), "Ann");
  EXPECT_EQ(game.Component<engine::ui::Text>("Slot1Label")->GetText(), "Bob");
  EXPECT_FALSE(ToggleNamed("Slot0")->IsOn());
  EXPECT_TRUE(ToggleNamed("Slot1")->IsOn());
  EXPECT_FALSE(game.Object("Slot2")->ActiveSelf());
  EXPECT_TRUE(ButtonNamed("AddPlayer")->Interactable());
  EXPECT_TRUE(ButtonNamed("DeletePlayer")->Interactable());
  // Two players fit on one page, so the paging buttons are hidden rather than just disabled.
  EXPECT_FALSE(game.Object("PageUp")->ActiveSelf());
}

TEST_F(MainMenuScreensTest, ChoosingAPlayerSavesTheOldOneAndAppliesTheNewOnesSettings) {
  game.Prepare({"Bob", "Ann"});
  MenuWorld::Player()->SetSoundVolume(0.3f);  // Ann's, in memory
  // Bob is made active for a moment to give him settings that differ from Ann's, then Ann again,
  // so the menu opens with her.
  MenuWorld::Store()->SetActiveProfile<Profile::KestraPlayerProfile>("Bob");
  MenuWorld::Player()->SetMusicVolume(0.25f);
  MenuWorld::Player()->SetSystemCursor(true);
  MenuWorld::Store()->SetActiveProfile<Profile::KestraPlayerProfile>("Ann");
  ASSERT_TRUE(game.Build());
  Players()->Show();
  // Switching a slot on merely selects it; the call after it makes that player active. Slot 0 is
  // Bob, who was created first.
  ToggleNamed("Slot0")->SetIsOn(true);
  Players()->ChangeSelectedPlayer();
  EXPECT_EQ(MenuWorld::Store()->ActiveProfileName(), "Bob");
  EXPECT_EQ(game.ReadFile("Ann")->SoundVolume(), 0.3f);
  // Bob's volumes reach the audio manager.
  EXPECT_EQ(Audio().ProfileMusicVolume(), 0.25f);
  // Bob's own default, not Ann's 0.3, so her setting did not carry over.
  EXPECT_EQ(Audio().ProfileSoundVolume(), 0.5f);
  EXPECT_TRUE(engine::Cursor::IsSystem());
  EXPECT_EQ(Greeting(), "Hello, Bob! Not you? Change player");
}

TEST_F(MainMenuScreensTest, DeletingNeedsASelectionAndASecondPlayer) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  Players()->Show();
  EXPECT_FALSE(ButtonNamed("DeletePlayer")->Interactable());
  // Called past the disabled button: the last player must survive this too.
  Players()->DeleteSelectedPlayer();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann"}));
  EXPECT_TRUE(game.OnDisk("Ann"));
}

TEST_F(MainMenuScreensTest, DeletingWithNoSlotOnDoesNothing) {
  game.Prepare({"Ann", "Bob"});
  ASSERT_TRUE(game.Build());
  Players()->Show();
  // Bob is active, so his slot was the one that was on. Switching it off leaves no selection, and
  // the delete must not fall back to the active player.
  ToggleNamed("Slot1")->SetIsOn(false);
  Players()->DeleteSelectedPlayer();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(MainMenuScreensTest, DeletingTheActivePlayerRemovesTheFileAndSwitchesToTheFirst) {
  game.Prepare({"Ann", "Bob", "Cid"});
  ASSERT_TRUE(game.Build());
  Players()->Show();
  ASSERT_TRUE(ToggleNamed("Slot2")->IsOn());
  Players()->DeleteSelectedPlayer();
  // The players left over move up, so the third slot has nobody to show and is hidden below.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_FALSE(game.OnDisk("Cid"));
  EXPECT_EQ(MenuWorld::Store()->ActiveProfileName(), "Ann");
  EXPECT_EQ(Greeting(), "Hello, Ann! Not you? Change player");
  EXPECT_FALSE(game.Object("Slot2")->ActiveSelf());
  // Deleting another player keeps the active one.
  ToggleNamed("Slot1")->SetIsOn(true);
  Players()->DeleteSelectedPlayer();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann"}));
  EXPECT_FALSE(game.OnDisk("Bob"));
  // One player is left, who cannot be deleted, so the button goes off without the window being
  // reopened.
  EXPECT_FALSE(ButtonNamed("DeletePlayer")->Interactable());
}

TEST_F(MainMenuScreensTest, PlayersBeyondTheSlotsAreReachedPageByPage) {
  // The page holds five slots, so seven players make two pages: P1 to P5, then P6 and P7.
  game.Prepare({"P1", "P2", "P3", "P4", "P5", "P6", "P7"});
  ASSERT_TRUE(game.Build());
  // P7 was prepared last and would open the second page. Making P2 active before Show starts the
  // window on page 0.
  MenuWorld::Store()->SetActiveProfile<Profile::KestraPlayerProfile>("P2");
  Players()->Show();
  game.Frames(1);
  EXPECT_EQ(Players()->PageCount(), 2);
  EXPECT_EQ(Players()->Page(), 0);
  EXPECT_FALSE(ButtonNamed("AddPlayer")->Interactable());
  EXPECT_TRUE(game.Object("PageDown")->ActiveSelf());
  // With more than one page the buttons stay visible, and the one that leads nowhere is disabled
  // instead.
  EXPECT_FALSE(ButtonNamed("PageUp")->Interactable());
  Players()->NextPage();
  EXPECT_EQ(game.Component<engine::ui::Text>("Slot0Label")->GetText(), "P6");
  EXPECT_EQ(game.Component<engine::ui::Text>("Slot1Label")->GetText(), "P7");
  EXPECT_FALSE(game.Object("Slot2")->ActiveSelf());
  EXPECT_FALSE(ButtonNamed("PageDown")->Interactable());
  // A slot counts within its page: slot 1 on page 1 is player 1 * 5 + 1 = 6 counted from zero,
  // which is P7.
  ToggleNamed("Slot1")->SetIsOn(true);
  Players()->ChangeSelectedPlayer();
  EXPECT_EQ(MenuWorld::Store()->ActiveProfileName(), "P7");
  // Opening again shows the page of the active player.
  game.Settle();
  Players()->Show();
  // P7 is player 6 from zero, and 6 / 5 gives page 1.
  EXPECT_EQ(Players()->Page(), 1);
  EXPECT_TRUE(ToggleNamed("Slot1")->IsOn());
}

TEST_F(MainMenuScreensTest, EachOptionIsAppliedAndWrittenAtOnce) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  OptionsWindow()->Show();
  // The menu theme (its own volume 1) plays at the player's music volume, and follows the slider.
  ASSERT_TRUE(Audio().MusicAudioSource()->IsPlaying());
  EXPECT_FLOAT_EQ(Audio().MusicAudioSource()->Volume(), 0.5f);
  // No frame runs between moving a control and reading the file back, so the change has to be
  // applied and written inside the control's own callback.
  game.Component<engine::ui::Slider>("Music")->SetValue(0.8f);
  EXPECT_FLOAT_EQ(game.ReadFile("Ann")->MusicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(Audio().ProfileMusicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(Audio().MusicAudioSource()->Volume(), 0.8f);
  // A click of a button plays on the manager's channel; the sound slider turns it down at once.
  game.Component<engine::ui::Slider>("Sound")->SetValue(0.4f);
  engine::PointerEventData click;
  // The handler is called directly with an empty event, which makes the sound play without aiming
  // a pointer.
  game.Object("Options")->GetComponentInChildren<Main::ButtonClickSound>()->OnPointerClick(click);
  ASSERT_EQ(Audio().AudioSources().size(), 1u);
  engine::AudioSource* channel = Audio().AudioSources()[0].Get();
  ASSERT_TRUE(channel->IsPlaying());
  // Dividing by the player's volume leaves the loudness of the click itself. Moving the slider to
  // 0.2 must then give that loudness times 0.2 on the channel that is already playing.
  const float clickVolume = channel->Volume() / 0.4f;
  game.Component<engine::ui::Slider>("Sound")->SetValue(0.2f);
  EXPECT_FLOAT_EQ(game.ReadFile("Ann")->SoundVolume(), 0.2f);
  EXPECT_FLOAT_EQ(Audio().ProfileSoundVolume(), 0.2f);
  EXPECT_FLOAT_EQ(channel->Volume(), clickVolume * 0.2f);
  ToggleNamed("Fullscreen")->SetIsOn(false);
  EXPECT_FALSE(game.ReadFile("Ann")->Fullscreen());
  EXPECT_FALSE(engine::Screen::Fullscreen());
  // This box is the reverse of the stored setting: on means the game's own cursor, off means the
  // system's.
  ToggleNamed("Cursor")->SetIsOn(false);
  EXPECT_TRUE(game.ReadFile("Ann")->SystemCursor());
  EXPECT_TRUE(engine::Cursor::IsSystem());
  ToggleNamed("Cursor")->SetIsOn(true);
  EXPECT_FALSE(game.ReadFile("Ann")->SystemCursor());
  EXPECT_FALSE(engine::Cursor::IsSystem());
  ToggleNamed("Tutorials")->SetIsOn(false);
  // The tutorial switch is kept as a resource count, 1 for on and 0 for off.
  EXPECT_EQ(game.ReadFile("Ann")->GetPersistentResourceCount("tutorial"), 0.0f);
}

TEST_F(MainMenuScreensTest, CancelRestoresAndSavesWhatTheWindowOpenedWith) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  // Sets a known starting value, so switching the box off below is a real change that cancel has
  // to undo.
  MenuWorld::Player()->SavePersistentResourceCount("tutorial", 1.0f);
  OptionsWindow()->Show();
  EXPECT_FLOAT_EQ(game.Component<engine::ui::Slider>("Music")->Value(), 0.5f);
  game.Component<engine::ui::Slider>("Music")->SetValue(0.8f);
  ToggleNamed("Fullscreen")->SetIsOn(false);
  ToggleNamed("Tutorials")->SetIsOn(false);
  // The changes above were already written when they were made, so cancel cannot simply skip
  // saving. It has to put the old values back in the profile, the file, the audio manager and the
  // screen.
  OptionsWindow()->Discard();
  EXPECT_FLOAT_EQ(MenuWorld::Player()->MusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(game.ReadFile("Ann")->MusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(Audio().ProfileMusicVolume(), 0.5f);
  EXPECT_TRUE(game.ReadFile("Ann")->Fullscreen());
  EXPECT_TRUE(engine::Screen::Fullscreen());
  EXPECT_EQ(game.ReadFile("Ann")->GetPersistentResourceCount("tutorial"), 1.0f);
}

TEST_F(MainMenuScreensTest, TheWindowedRunKeepsItsWindow) {
  game.Prepare({"Ann"});
  // Must come after the world is constructed, because its constructor clears this override. That
  // also keeps the setting from reaching the next world.
  Startup::ScreensizeManager::SetWindowedOverride(true);
  ASSERT_TRUE(game.Build());
  engine::Screen::SetFullscreen(false);
  OptionsWindow()->Show();
  // The box shows the window as it is, not the profile's wish.
  EXPECT_TRUE(MenuWorld::Player()->Fullscreen());
  EXPECT_FALSE(ToggleNamed("Fullscreen")->IsOn());
  ToggleNamed("Fullscreen")->SetIsOn(false);
  // Ticking the box records the wish in the profile, while the override keeps the screen windowed.
  ToggleNamed("Fullscreen")->SetIsOn(true);
  EXPECT_TRUE(game.ReadFile("Ann")->Fullscreen());
  EXPECT_FALSE(engine::Screen::Fullscreen());
}

TEST_F(MainMenuScreensTest, ClosingAfterSwitchingTutorialsTellsTheLevels) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  std::vector<bool> told;
  // The handler list is static and the callback holds a reference to a local vector, so it is
  // removed by its key before the test ends.
  const int key = Main::Options::TutorialChangeHandler().Add([&](bool on) { told.push_back(on); });
  MenuWorld::Player()->SavePersistentResourceCount("tutorial", 1.0f);
  OptionsWindow()->Show();
  // Closing with the switch untouched must tell the listeners nothing.
  OptionsWindow()->Close();
  game.Settle();
  EXPECT_TRUE(told.empty());
  OptionsWindow()->Show();
  ToggleNamed("Tutorials")->SetIsOn(false);
  // One call with the new state is expected: the vector holds a single false.
  OptionsWindow()->CloseWithEnabledTutor();
  Main::Options::TutorialChangeHandler().Remove(key);
  EXPECT_EQ(told, (std::vector<bool>{false}));
}

TEST_F(MainMenuScreensTest, DifficultyShowsTheModeAndItsDescription) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  MenuWorld::Player()->SetGameMode(2);
  DifficultyWindow()->Show();
  EXPECT_TRUE(ToggleNamed("Hard")->IsOn());
  EXPECT_FALSE(ToggleNamed("Normal")->IsOn());
  EXPECT_EQ(game.Component<engine::ui::Text>("DifficultyAbout")->GetText(), "Only the swiftest builders win the fourth star.");
  // The description follows the box at once, before Apply is called.
  ToggleNamed("Easy")->SetIsOn(true);
  EXPECT_EQ(game.Component<engine::ui::Text>("DifficultyAbout")->GetText(),
            "No hurry: build at your own pace, the clock shows no stars.");
  DifficultyWindow()->Apply();
  EXPECT_EQ(MenuWorld::Player()->GameMode(), 0);
}

// Follows one Escape key through three situations: a window is open, none is open, and the
// question itself is open. A request to quit is recorded on the world's input, where the test can
// read it.
TEST_F(MainMenuScreensTest, EscapeAsksBeforeQuittingOnlyWhileNoWindowIsOpen) {
  game.Prepare({"Ann"});
  ASSERT_TRUE(game.Build());
  auto* confirm = game.Component<Main::ConfirmWindow>("QuitConfirm");
  ASSERT_NE(confirm, nullptr);
  OptionsWindow()->Show();
  game.NextFrame("key", "Escape");
  game.Frames(3);
  EXPECT_EQ(Window::CurrentWindow(), OptionsWindow());
  OptionsWindow()->Close();
  // The options must have finished closing, or the next Escape would still meet an open window.
  game.Settle();
  // Escape asks first; Escape again only closes the question.
  game.NextFrame("key", "Escape");
  game.Frames(3);
  EXPECT_EQ(Window::CurrentWindow(), confirm);
  EXPECT_FALSE(game.world.GetInput().quitRequested);
  game.NextFrame("key", "Escape");
  game.Settle();
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
  EXPECT_FALSE(game.world.GetInput().quitRequested);
  // The Quit button asks the same question; Yes quits.
  ButtonNamed("Quit")->Press();
  // The question is current as soon as the button is pressed, so no frames are needed here.
  EXPECT_EQ(Window::CurrentWindow(), confirm);
  ButtonNamed("ConfirmYes")->Press();
  game.Frames(3);
  EXPECT_TRUE(game.world.GetInput().quitRequested);
}

TEST(MainMenuBrokenProfileTest, ABrokenPlayerFileIsReportedOnceAndAskedForANameAgain) {
  // Declared first so that the folder outlasts both worlds, which stand for two runs of the game
  // over the same players.
  testsupport::TempFolder profiles;
  {
    MenuWorld earlier(profiles.Path());
    earlier.Prepare({"Ann", "Bob"});
  }
  // Bob was prepared last and so is the active player, whose file the next run reads at its start.
  // It is overwritten between the two worlds.
  std::ofstream(profiles.Path() / "Bob.profile", std::ios::binary | std::ios::trunc) << "not a profile";
  MenuWorld game(profiles.Path());
  ASSERT_TRUE(game.Build());
  auto* report = game.Component<Main::ProfileErrorWindow>("ProfileError");
  EXPECT_EQ(Window::CurrentWindow(), report);
  // The mark is already cleared while the report is showing, so the same broken file is not
  // reported again.
  EXPECT_FALSE(Vantor::Common::Profiles::ProfileManager::CurrentProfileCorrupted());
  // The game falls back to an unnamed profile rather than to Ann, which is why a name is asked for
  // as on a first start.
  EXPECT_EQ(MenuWorld::Store()->ActiveProfileName(), "");
  EXPECT_EQ(game.Component<engine::ui::Text>("ProfileErrorText")->GetText(),
            "The file of the player Bob could not be read. It has been set aside. Please enter a name.");
  // The name is asked for once the report is closed; the new-player window did not open over it.
  EXPECT_TRUE(Window::WindowsStack().empty());
  report->Close();
  game.Settle();
  EXPECT_EQ(Window::CurrentWindow(), game.Component<Main::NewPlayerWindow>("NewPlayer"));
  EXPECT_EQ(game.Component<engine::ui::InputField>("NameField")->GetText(), "Player");
}

TEST(MainMenuPlayTest, PlayLeadsToTheMapOrElseTheFirstLevel) {
  testsupport::TempFolder folder;
  // Rewrites the project file with the given scenes and loads it. PlayScene takes no argument and
  // works from the loaded content, so each case keeps the returned database alive in its own block
  // and drops it before the next one loads.
  auto project = [&](const std::string& scenes) {
    fs::create_directories(folder.Path() / "scenes");
    std::ofstream(folder.Path() / "scenes" / "Empty.json") << R"({"objects": []})";
    std::ofstream(folder.Path() / "project.json") << R"({"scenes": [)" + scenes + "]}";
    auto database = std::make_unique<engine::ContentDatabase>();
    // An ASSERT returns without a value, which a lambda that returns the database cannot do, so
    // this is an EXPECT.
    EXPECT_TRUE(database->Load(folder.Path()));
    return database;
  };
  auto scene = [](const std::string& name) { return R"({"name": ")" + name + R"(", "file": "scenes/Empty.json"})"; };
  {
    auto content = project(scene("Splash") + ", " + scene("Main") + ", " + scene("Level 1") + ", " + scene("Map"));
    // The map wins although "Level 1" is listed before it.
    EXPECT_EQ(Main::MainMenu::PlayScene(), "Map");
  }
  {
    auto content = project(scene("Splash") + ", " + scene("Main") + ", " + scene("Level 1") + ", " + scene("Level 2"));
    EXPECT_EQ(Main::MainMenu::PlayScene(), "Level 1");
  }
  {
    auto content = project(scene("Splash") + ", " + scene("Main"));
    // With neither a map nor a level the answer is an empty name.
    EXPECT_EQ(Main::MainMenu::PlayScene(), "");
  }
}

}  // namespace

namespace {

TEST(MainMenuLogoTest, TheLogoSpringsUpOnceTheProgressScreenHasGone) {
  MenuWorld game;
  game.Prepare({"Ann"});
  // Five frames build the scene but leave the logo idle, so the progress screen can go up before
  // it springs.
  ASSERT_TRUE(game.Build(5));
  auto* animator = game.Component<engine::Animator>("Logo");
  ASSERT_NE(animator, nullptr);
  game.ShowProgressScreen();
  game.Frames(30);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  MenuWorld::Announce(Vantor::Common::SceneManagement::SceneSwitcherEventType::SceneSwitchingComplete);
  // The bar needs 42 frames to close, so at 40 the logo still waits. Ten more pass that point, and
  // the logo starts without the extra 0.3 s the name window takes.
  game.Frames(40);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  game.Frames(10);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  // A second later the animation must have left the logo at its natural size, not at an overshoot.
  game.Frames(60);
  EXPECT_FLOAT_EQ(game.Object("Logo")->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace

namespace {

// The version in the corner is a diagnostic: it follows the cheat switch of the run.
TEST(MainMenuVersionTest, TheVersionShowsOnlyWhileCheatsAreOn) {
  for (const bool cheats : {false, true}) {
    // Set before the world exists, so the scene is built with the switch already in place.
    Vantor::Common::Cheats::SetEnabled(cheats);
    MenuWorld game;
    game.Prepare({"Ann"});
    ASSERT_TRUE(game.Build(5));
    engine::SceneObject* version = game.Object("Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->ActiveSelf(), cheats) << "cheats " << cheats;
    // The lookup also finds inactive objects, so the text can be checked in both cases.
    EXPECT_EQ(game.Component<engine::ui::Text>("Version")->GetText(), "1.0");
  }
  // The switch is static and outlasts this test, so it is put back to off for the tests that
  // follow.
  Vantor::Common::Cheats::SetEnabled(false);
}

}  // namespace

namespace {

TEST(MainMenuUnwritableProfilesTest, AFirstRunThatCannotSaveSaysSoAndLetsThePlayerGoOn) {
  // The players folder sits below a plain file, so nothing can be written there (whoever runs the
  // test, unlike permissions).
  testsupport::TempFolder place;
  { std::ofstream(place.Path() / "file") << "not a folder"; }
  // A folder cannot be created below a plain file, so the save fails on any platform and for any
  // user.
  MenuWorld game(place.Path() / "file" / "profiles");
  ASSERT_TRUE(game.Build());
  auto* window = game.Component<Main::NewPlayerWindow>("NewPlayer");
  ASSERT_EQ(Window::CurrentWindow(), window);
  // As on any first start, cancel is off until saving has been tried and has failed.
  EXPECT_FALSE(game.Component<engine::ui::Button>("NewCancel")->Interactable());
  EXPECT_FALSE(game.Component<engine::ui::Text>("NewSaveError")->GetSceneObject().ActiveInHierarchy());  // until it applies
  window->CreatePlayer();
  // The failed save keeps the window open with its message instead of going on to the difficulty.
  EXPECT_TRUE(window->CannotSave());
  auto* error = game.Component<engine::ui::Text>("NewSaveError");
  ASSERT_NE(error, nullptr);
  EXPECT_NE(error->GetText().find("cannot be saved"), std::string::npos);
  auto* cancel = game.Component<engine::ui::Button>("NewCancel");
  // Cancel is now the way out: without it a player whose folder cannot be written would be held in
  // this window.
  ASSERT_TRUE(cancel->Interactable());
  cancel->Press();
  game.Settle();
  // The menu behind (its Quit button among the rest) is the player's again.
  EXPECT_EQ(Window::CurrentWindow(), nullptr);
}

}  // namespace

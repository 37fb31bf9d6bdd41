// The diagnostics of a shipped level: the frame-time overlay, the debug window and its cheats, the
// screenshot key, all switched on only by the cheats flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Game/Level/Diagnostics/DebugWindow.h"
#include "Game/Level/Diagnostics/DiagnosticsOverlay.h"
#include "Game/Level/GameLevelWorld.h"
#include "Game/Level/WinMenu.h"
#include "Game/Map/LevelUnlockEvent.h"
#include "Vantor/Common/Cheats.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Time.h"
#include "engine/render/FrameFigures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ScriptedInput.h"

namespace {

using Vantor::Common::Cheats;
using FrameworkLevel = ::Vantor::Game::Level::Level;

// The content folder of the source tree is used as it stands, so the object, button and resource
// names below have to match the shipped scenes.
const std::filesystem::path kDiagnosticsShipped = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";

// Counts the unlock events it hears. It is registered by its address, so it has to be removed from
// the event manager before it goes out of scope.
struct UnlockListener {
  void OnUnlock(const Map::LevelUnlockEvent&) { ++heard; }
  int heard = 0;
};

class DiagnosticsShippedTest : public ::testing::Test {
 protected:
  // The cheats flag is static and outlives the test's world, so it is cleared here; otherwise a
  // test that switched it on would leave it on for the next.
  void TearDown() override { Cheats::SetEnabled(false); }
  // Level 2 once play has begun, with the cheats flag as given.
  void Enter(bool cheats) {
    // Set ahead of the load, so that the level's components come up with the flag already at its
    // final value.
    Cheats::SetEnabled(cheats);
    ASSERT_TRUE(run.loaded && run.world.LoadSceneNow("Level 2")) << run.database.Errors().Text();
    // At 1/60 s a frame the guard allows about 33 s of game time. It keeps a level that doesn't
    // start from hanging the run, and the assertion after it turns that case into a failure.
    for (int guard = 0; guard < 2000 && !run.GameLevel()->Started(); ++guard) run.world.Step();
    ASSERT_TRUE(run.GameLevel()->Started());
    overlay = run.ComponentOn<Level::DiagnosticsOverlay>("Diagnostics");
    window = run.ComponentOn<Level::DebugWindow>("Diagnostics");
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(window, nullptr);
  }
  // The press is scripted for the coming frame; the second frame leaves time for its effect to
  // show.
  void Key(const std::string& key) {
    testsupport::ScriptKeyNextFrame(run.world, run.backend, "key", key);
    run.Frames(2);
  }
  // An object that isn't found counts as inactive, so a false result covers both a hidden panel
  // and an absent one.
  bool Active(const std::string& name) const {
    const engine::SceneObject* object = run.world.Find(name);
    return object && object->ActiveInHierarchy();
  }
  float Wood() const { return run.GameLevel()->GetResourceCount(run.Asset<Vantor::Game::Resources::Resource>("resources/Wood")); }
  // Counts the pictures in this run's own profiles folder. The folder may not exist before
  // something is saved there, and directory_iterator throws on a missing path, hence the early
  // zero.
  int Screenshots() const {
    int count = 0;
    const auto folder = run.folder.Path() / "profiles";
    if (!std::filesystem::exists(folder)) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".png") ++count;
    }
    return count;
  }
  // Finds the button by the name of its object and presses it directly, with no mouse position
  // involved. A missing button ends this helper with a failure that names it.
  void Press(const std::string& button) {
    auto* found = run.ComponentOn<engine::ui::Button>(button);
    ASSERT_NE(found, nullptr) << button;
    found->Press();
  }

  gameleveltest::GameLevelWorld run{kDiagnosticsShipped, 1, 1.0 / 60.0};
  // Both pointers are borrowed from the scene and stay null until Enter has found the Diagnostics
  // object.
  Level::DiagnosticsOverlay* overlay = nullptr;
  Level::DebugWindow* window = nullptr;
};

TEST_F(DiagnosticsShippedTest, WithCheatsOffNoKeyAndNoCheatDoesAnything) {
  Enter(false);
  const float wood = Wood();
  // Each key gets its own two frames, so no press hides the effect of another.
  for (const char* key : {"F2", "F4", "F5", "F6", "F12"}) Key(key);
  EXPECT_FALSE(overlay->Shown());
  EXPECT_FALSE(window->Shown());
  EXPECT_FALSE(Active("TimingOverlay"));
  EXPECT_FALSE(Active("DebugPanel"));
  EXPECT_EQ(Screenshots(), 0);
  // The cheats themselves refuse, whoever calls them.
  window->Show();
  overlay->SetShown(true);
  EXPECT_FALSE(window->Shown());
  EXPECT_FALSE(overlay->Shown());
  window->GrantResources();
  window->FastSpeed();
  EXPECT_EQ(window->UnlockNextLevel(), "");
  window->WinLevel();
  // Two more frames pass before the checks, so that an effect arriving a little after the calls
  // would still be seen.
  run.Frames(2);
  EXPECT_EQ(Wood(), wood);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(run.GameLevel()->Complete());
  // Level 1 is the one the unlock cheat completes when cheats are on, so it is the one to look at
  // here.
  EXPECT_FALSE(run.Player()->GetLevelResult("Level 1").Complete());
}

TEST_F(DiagnosticsShippedTest, TheOverlayKeyShowsTheFrameFigures) {
  Enter(true);
  EXPECT_FALSE(Active("TimingOverlay"));
  Key("F2");
  EXPECT_TRUE(overlay->Shown());
  EXPECT_TRUE(Active("TimingOverlay"));
  auto* figures = run.ComponentOn<engine::ui::Text>("Figures");
  ASSERT_NE(figures, nullptr);
  const std::string text = figures->GetText();
  using Vantor::Common::Localization::LocalizationManager;
  // The labels are fetched through the localization keys, so the check follows the wording of the
  // current language.
  for (const char* key : {"debug_fps", "debug_logic", "debug_draw", "debug_present", "debug_objects", "debug_routines",
                          "debug_draw_calls"}) {
    EXPECT_NE(text.find(LocalizationManager::GetString(key)), std::string::npos) << key << " in " << text;
  }
  // The objects figure is the world's own count.
  const int objects = engine::FrameFigures::Current().Last().objects;
  EXPECT_GT(objects, 0);
  EXPECT_NE(text.find(LocalizationManager::GetString("debug_objects") + " "), std::string::npos);
  // The same key hides the overlay again, so F2 works as a toggle.
  Key("F2");
  EXPECT_FALSE(Active("TimingOverlay"));
}

TEST_F(DiagnosticsShippedTest, TheDebugWindowGrantsResourcesSetsTheSpeedUnlocksAndWins) {
  Enter(true);
  Key("F4");
  ASSERT_TRUE(Active("DebugPanel"));
  // Wood is among the level's cheat resources; the grant stays within the level's limit.
  const float wood = Wood();
  // The grant is 1000 cut off at the limit. With 50 wood and a limit of 500 the result is 500;
  // with a limit of 5000 it is 1050. The level has to begin below its limit, or the check for an
  // increase would fail.
  const auto limit = static_cast<float>(run.GameLevel()->GetResourceLimit(run.Asset<Vantor::Game::Resources::Resource>("resources/Wood")));
  Press("DebugResources");
  EXPECT_EQ(Wood(), std::min(limit, wood + 1000.0f));
  EXPECT_GT(Wood(), wood);

  struct SpeedCase {
    const char* button;
    float scale;
  };
  // Normal comes last on purpose: it shows that the scale returns to 1 from another speed.
  for (const SpeedCase& c : {SpeedCase{"DebugSlow", 0.2f}, SpeedCase{"DebugFast", 3.0f}, SpeedCase{"DebugNormal", 1.0f}}) {
    Press(c.button);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scale) << c.button;
  }
  // The speed holds over a pause.
  Press("DebugFast");
  // Pausing sets the time scale to 0. Unpausing must bring back the chosen 3, not the plain 1, so
  // the level has to remember the cheat speed separately from the scale.
  run.GameLevel()->SetPaused(true);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  run.GameLevel()->SetPaused(false);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 3.0f);
  Key("F6");  // steps on to slow
  EXPECT_EQ(run.GameLevel()->DebugCheatSpeed(), FrameworkLevel::CheatSpeed::Slow);
  // Back to scale 1, so that the frames run after the win below have their normal length.
  Press("DebugNormal");

  UnlockListener listener;
  Vantor::Common::Events::EventManager::Instance()->AddEventListener<Map::LevelUnlockEvent>(&listener, &UnlockListener::OnUnlock);
  // Unlocking completes the first level not yet won, here Level 1, with three stars and one event.
  // The direct call further down therefore moves on to Level 2 and returns its name.
  Press("DebugUnlock");
  EXPECT_EQ(listener.heard, 1);
  EXPECT_TRUE(run.Player()->GetLevelResult("Level 1").Complete());
  EXPECT_EQ(run.Player()->GetLevelResult("Level 1").StarsCount(), 3);
  EXPECT_EQ(window->UnlockNextLevel(), "Level 2");
  Vantor::Common::Events::EventManager::Instance()->RemoveEventListener<Map::LevelUnlockEvent>(&listener, &UnlockListener::OnUnlock);

  // Unlocking writes to the player's results only; the level being played is still open, so the
  // win below is the button's doing.
  ASSERT_FALSE(run.GameLevel()->Complete());
  Press("DebugWin");
  run.Frames(3);
  EXPECT_TRUE(run.GameLevel()->Complete());
  // The star count is optional, and the win has to fill it in as well as mark the level complete.
  EXPECT_TRUE(run.GameLevel()->StarsCount().has_value());
  Press("DebugClose");
  EXPECT_FALSE(Active("DebugPanel"));
}

TEST_F(DiagnosticsShippedTest, TheScreenshotKeySavesAPictureInTheProfilesFolder) {
  Enter(true);
  ASSERT_EQ(Screenshots(), 0);
  Key("F12");
  // Key has already run two frames; this third one gives the picture time to reach the folder
  // before it is counted.
  run.Frames(1);
  EXPECT_EQ(Screenshots(), 1);
  Key("F12");
  run.Frames(1);
  EXPECT_EQ(Screenshots(), 2);  // a second one in the same second gets a name of its own
}

}  // namespace

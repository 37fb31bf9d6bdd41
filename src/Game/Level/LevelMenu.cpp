/*
 * Stops and resumes play around the pause menu and carries out its buttons. Show and Close are a
 * pair: what one does to the timer's warning, the level's pause and the listener's volume, the
 * other undoes. The ways out of the scene go through Leave, which does not call Close and so has
 * to restore the volume itself.
 */
#include "Game/Level/LevelMenu.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/LevelSceneSwitch.h"
#include "Game/Level/LevelTimer.h"
#include "Game/Level/SceneNumber.h"
#include "Game/Main/EscapeButton.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Level/Level.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"
#include "engine/tween/Tweens.h"

namespace Level {

namespace {
using FrameworkLevel = ::Vantor::Game::Level::Level;

void SetLevelPaused(bool paused) {
  if (FrameworkLevel* level = FrameworkLevel::ExistingInstance()) level->SetPaused(paused);
}
}  // namespace

void LevelMenu::Describe(engine::TypeDescription<LevelMenu>& d) {
  d.Base<Window>();
  d.Optional("optionsWindow", &LevelMenu::_optionsWindow);
}

void LevelMenu::Show() {
  Window::Show();
  if (LevelTimer* timer = LevelTimer::ExistingInstance()) timer->Mute();
  SetLevelPaused(true);
  engine::AudioListener::SetVolume(0.0f);
}

void LevelMenu::Close() {
  Window::Close();
  if (LevelTimer* timer = LevelTimer::ExistingInstance()) timer->UnMute();
  SetLevelPaused(false);
  engine::AudioListener::SetVolume(1.0f);
}

void LevelMenu::Options() {
  if (::Main::Window* options = _optionsWindow.Get()) options->Show();
}

void LevelMenu::Leave(const std::string& sceneName) {
  // Show left the volume at 0, and it is not tied to this menu, so the next scene would start
  // silent without this.
  engine::AudioListener::SetVolume(1.0f);
  // Unlike Close, leaving does not lift the pause; the level stays paused while the switch is
  // under way.
  SetLevelPaused(true);
  SwitchScene(sceneName);
}

void LevelMenu::Restart() { Leave(ActiveSceneName()); }

void LevelMenu::NextLevel() {
  if (::Profile::KestraPlayerProfile* player = ActivePlayer()) {
    ::Profile::LevelResult& result = player->GetLevelResult(ActiveSceneName());
    // A result that is already complete keeps its stars: skipping on from a level won with 3
    // leaves 3.
    if (!result.Complete()) {
      result.SetComplete(true);
      result.SetStarsCount(0);
    }
  }
  Leave(NextLevelScene());
}

std::string LevelMenu::NextLevelScene() {
  // Campaign levels are numbered scenes "Level N"; a bonus level, or the last level, leads back
  // to the map, where the player picks what comes next.
  const std::string active = ActiveSceneName();
  const std::string prefix = "Level ";
  if (active.rfind(prefix, 0) != 0) return "Map";
  const int number = SceneNumber(active);
  if (number <= 0) return "Map";
  // From "Level 7" this makes "Level 8"; if the loader has no such scene, the result is "Map".
  const std::string next = prefix + std::to_string(number + 1);
  engine::World* world = engine::World::Current();
  engine::SceneLoader* loader = world ? world->GetSceneLoader() : nullptr;
  return loader && loader->HasScene(next) ? next : "Map";
}

void LevelMenu::ToMap() { Leave("Map"); }

void LevelMenu::ToMainMenu() { Leave("Main"); }

void LevelMenu::OnFocusChanged(bool hasFocus) {
  FrameworkLevel* level = FrameworkLevel::ExistingInstance();
  // A level already paused is left alone, so losing focus with the menu open does not run Show
  // again.
  if (!hasFocus && level && !level->Paused()) Show();
  // Runs on gaining focus as well as on losing it, and after Show, so that tweens begun by opening
  // the menu are finished too.
  engine::Tweens::CompleteAll();
}

// The window test comes first, so TakeEscape is not called while another window is current.
void LevelMenu::OnFrame() {
  // Escape opens the menu through the pause button; here it closes the menu again.
  if (CurrentWindow() == this && ::Main::EscapeButton::TakeEscape()) Close();
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::LevelMenu, "LevelMenu")
ENGINE_REGISTER_METHOD(Level::LevelMenu, "Show", &Level::LevelMenu::Show)
ENGINE_REGISTER_METHOD(Level::LevelMenu, "Close", &Level::LevelMenu::Close)
ENGINE_REGISTER_METHOD(Level::LevelMenu, "Options", &Level::LevelMenu::Options)
ENGINE_REGISTER_METHOD(Level::LevelMenu, "Restart", &Level::LevelMenu::Restart)
ENGINE_REGISTER_METHOD(Level::LevelMenu, "NextLevel", &Level::LevelMenu::NextLevel)
ENGINE_REGISTER_METHOD(Level::LevelMenu, "ToMap", &Level::LevelMenu::ToMap)
ENGINE_REGISTER_METHOD(Level::LevelMenu, "ToMainMenu", &Level::LevelMenu::ToMainMenu)

#pragma once

#include "Game/Main/Window.h"
#include "engine/Ref.h"

#include <string>

namespace Level {

// The pause menu of a level. Opening it pauses the level and silences the sound; it opens itself
// when the application loses focus during play, and Escape closes it again. Its buttons resume,
// open the options, restart the level, skip to the next level (marking an unfinished level complete
// with no stars; the map when no level follows), or leave to the map or the main menu.
class LevelMenu : public ::Main::Window {
 public:
  // Authored fields: those of Window, optionsWindow.
  static void Describe(engine::TypeDescription<LevelMenu>& d);

  void Show() override;
  void Close() override;
  void Options();
  void Restart();
  void NextLevel();
  void ToMap();
  void ToMainMenu();

  void OnFocusChanged(bool hasFocus) override;
  void OnFrame() override;

  ::Main::Window* OptionsWindow() const { return _optionsWindow.Get(); }
  // The scene NextLevel goes to: the campaign level after this one, or the map.
  static std::string NextLevelScene();

 private:
  void Leave(const std::string& sceneName);

  engine::Ref<::Main::Window> _optionsWindow;
};

}  // namespace Level

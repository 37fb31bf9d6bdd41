#pragma once

#include "Game/Main/Window.h"
#include "engine/Ref.h"

namespace Level {

// The pause menu of a level. Opening it pauses the level and silences the sound; it opens itself
// when the application loses focus during play. Its buttons resume, open the options, restart the
// level, skip to the map (marking an unfinished level complete with no stars), or leave to the map
// or the main menu.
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

 private:
  void Leave(const std::string& sceneName);

  engine::Ref<::Main::Window> _optionsWindow;
};

}  // namespace Level

#pragma once

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Level {

// The win window: up to three stars, a darker background for results above three stars (hard mode,
// or normal mode's developer record) and record stars when the developer's time was beaten. Its
// object carries an animator with a "Show" state and a DeveloperRecordObserver. It also shows the
// finishing time ("timeText") and, on the easy difficulty, which gives no stars, says so in words
// ("easyNote") in place of the star row ("starsGroup"), so that empty sockets do not read as a loss.
class WinMenu : public ::Main::Window {
 public:
  // Authored fields: those of Window, star1, star2, star3, windowImage, hardModeWindowSprite,
  // brokeRecordStarSprite, timeText, starsGroup, easyNote.
  static void Describe(engine::TypeDescription<WinMenu>& d);

  // Dresses the window for the result, then shows it.
  void Show(int starsCount);
  // Opens the window with its animation and the scene's fireworks.
  void Show() override;
  // Back to the scene the level was entered from; the map when the level was the first scene.
  void GoToTheMap();
  void OnFrame() override;

 private:
  engine::Ref<engine::ui::Image> _star1;
  engine::Ref<engine::ui::Image> _star2;
  engine::Ref<engine::ui::Image> _star3;
  engine::Ref<engine::ui::Image> _windowImage;
  const engine::Sprite* _hardModeWindowSprite = nullptr;
  const engine::Sprite* _brokeRecordStarSprite = nullptr;
  engine::Ref<engine::ui::Text> _timeText;
  engine::Ref<engine::SceneObject> _starsGroup;
  engine::Ref<engine::SceneObject> _easyNote;

  void ShowResultTexts(int gameMode);
};

}  // namespace Level

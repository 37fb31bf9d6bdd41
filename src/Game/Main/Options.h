#pragma once

#include "Game/Main/Window.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Main {

// The settings window, in the main menu and inside levels:
//
//   {"type": "Options", "window": "#optionsBox", "soundSlider": "#sound/Slider", "musicSlider": "#music/Slider",
//    "fullscreenToggle": "#fullscreen/Toggle", "tutorialToggle": "#tutorials/Toggle",
//    "cursorToggle": "#cursor/Toggle", "tutorConfirmationsWindow": "#tutorConfirm/Window"}
//
// Every change is written to the player's file at once (each slider movement too) and carried out;
// cancel restores and saves what the window showed when it opened. The cursor toggle shows the
// game's own cursor, the opposite of the profile's SystemCursor.
class Options : public Window {
 public:
  static constexpr std::string_view TutorialKey = "tutorial";

  static void Describe(engine::TypeDescription<Options>& d);
  // Raised by Close when tutorials were switched (argument: tutorials on).
  static engine::Callbacks<bool>& TutorialChangeHandler();

  void Show() override;
  void OnSoundChange(float value);
  void OnMusicChange(float value);
  void OnFullscreenChange();
  void OnTutorialChange();
  void OnCursorChange();
  // Back to a fresh player's progress; the name and the settings stay.
  void ResetProfileProgress();
  // The cancel button: every value back as it was when the window opened.
  void Discard();
  // The confirm button: asks for confirmation when tutorials were just switched on.
  void CloseWithEnabledTutor();
  void Close() override;

 private:
  static bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle);

  engine::Ref<Window> _tutorConfirmationsWindow;
  engine::Ref<engine::ui::Slider> _soundSlider;
  engine::Ref<engine::ui::Slider> _musicSlider;
  engine::Ref<engine::ui::Toggle> _fullscreenToggle;
  engine::Ref<engine::ui::Toggle> _tutorialToggle;
  engine::Ref<engine::ui::Toggle> _cursorToggle;
  bool _initialFullscreen = true;
  bool _initialTutorial = true;
  bool _initialCursor = false;
  float _initialSound = 0.5f;
  float _initialMusic = 0.5f;
};

}  // namespace Main

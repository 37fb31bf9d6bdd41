#pragma once

#include <string>
#include <vector>

#include "Game/Main/Window.h"
#include "Game/Map/ComicsFrame.h"
#include "Game/Map/LevelUnlockEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class AudioClip;
}
namespace Main {
class RateUsWindow;
}

namespace Map {

class Comics;

// The map's comics. On each visit the first comic of the list whose level is complete (or that
// names none) and that was never shown is pending; it plays once the progress screen has gone (at
// once when the map opened without one), and its counter "comics" + its level is set, so it plays
// only once. The comics buttons replay any comic. While a comic plays, the map canvas and the
// rating prompt are hidden and the music is faded out; the comic's animated scene steps the
// captions and ends the comic (Comics component), or the player skips it. A comic made of two parts
// goes on at once with the next one when that names "Comics5". After a comic the map's theme comes
// back one second later.
class ComicsWindow : public ::Main::Window {
 public:
  static constexpr const char* CounterPrefix = "comics";
  static constexpr const char* SecondPartLevel = "Comics5";

  // Authored fields: those of Window, comicsImage, text, comicses, mainTheme, mapCanvas, rateUsWindow.
  static void Describe(engine::TypeDescription<ComicsWindow>& d);

  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // Comic number `index` of the list; a number outside it is logged and ignored.
  void Show(int index);
  void UpdateText();
  void UpdateText(const std::string& localizationKey);
  void Skip();
  void PlaySound();

  // The comic waiting for the progress screen to go, if any.
  const Comics* PendingComics() const { return currentComics; }
  // The comic on screen (-1 when none).
  int CurrentIndex() const { return _currentIndex; }
  int CaptionIndex() const { return _comicsFrameIndex; }
  const std::string& Caption() const;
  bool Playing() const { return _currentComics.Get() != nullptr; }
  // Picks the pending comic by the rule above.
  void Select();

 private:
  using ::Main::Window::Show;
  engine::Routine Start();
  engine::Routine PlayThemeLater();
  void ShowPending();
  void ShowCurrentComicsFrame();
  void MarkShown(const Comics& comics);
  bool WasShown(const Comics& comics) const;
  void OnLevelUnlock(const LevelUnlockEvent& event);
  void StopListening();

  engine::Ref<engine::ui::Image> _comicsImage;
  engine::Ref<engine::ui::Text> _text;
  std::vector<const Comics*> _comicses;
  const engine::AudioClip* _mainTheme = nullptr;
  engine::Ref<engine::SceneObject> _mapCanvas;
  engine::Ref<::Main::RateUsWindow> _rateUsWindow;
  int _comicsFrameIndex = 0;
  std::vector<ComicsFrame> _comicsFrames;
  engine::Ref<engine::SceneObject> _currentComics;
  int _currentIndex = -1;
  const Comics* currentComics = nullptr;
  std::string _caption;
  int _closeKey = 0;
  bool _listening = false;
  engine::RoutineHandle _theme;
};

}  // namespace Map

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Main/Guide.h"
#include "Game/Main/WalkthroughLevel.h"
#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Main {

// The guide viewer: a level's walkthrough page by page, a screenshot beside its hints, with
// buttons to the previous and the next level's guide. In a level it pauses play while it is open.
//
//   {"type": "Walkthrough", "window": "#box", "levelImage": "#shot/Image",
//    "levelDescription": "#hints/Text", "levelName": "#title/Text",
//    "pageToggles": ["#page1/Toggle", "#page2/Toggle", "#page3/Toggle"],
//    "nextButton": "#next/Button", "prevButton": "#prev/Button"}
//
// Without an authored "guides" list it takes every Guide record of the content: the regular
// levels by number, then the bonus levels by number. The screenshot of page i of a guide is the
// file Guides/<ScreenshotName>/<i + 1>.png of the streaming-assets folder, read as a file; a
// missing one leaves the picture empty.
class Walkthrough : public Window {
 public:
  // Authored fields: those of Window, levelImage, levelDescription, levelName, walkthroughLevels,
  // guides, pageToggles, nextButton, prevButton.
  static void Describe(engine::TypeDescription<Walkthrough>& d);

  const std::vector<const Guide*>& Guides();

  void Show() override;
  void Close() override;
  // The guide of the level scene that is running.
  void ShowFromScene();
  void ShowFromLevel(const Guide* guide);
  void Next();
  void Previous();
  // Shows a page of the current guide; a page it does not have is ignored.
  void ShowPage(int index);
  // The viewer of the older per-level entries: the first one whose toggle is on.
  void ShowSelectedLevel();

  const Guide* CurrentGuide() const { return _currentGuide; }
  int CurrentIndex() const { return _currentIndex; }
  int CurrentPage() const { return _currentPage; }
  std::vector<engine::ui::Toggle*> ActiveToggles() const;
  // The position in Guides() of the guide for a scene name: its number is the first word that
  // starts with a digit, and a name holding "bonus" (in any case) asks for a bonus level's guide.
  // None when no guide is there.
  std::optional<std::size_t> GuideIndexForScene(const std::string& sceneName);

 private:
  void ShowPicture(std::unique_ptr<engine::Sprite> picture);
  void UpdateButtons();

  engine::Ref<engine::ui::Image> _levelImage;
  engine::Ref<engine::ui::Text> _levelDescription;
  engine::Ref<engine::ui::Text> _levelName;
  std::vector<engine::Ref<WalkthroughLevel>> _walkthroughLevels;
  std::vector<const Guide*> _guides;
  std::vector<engine::Ref<engine::ui::Toggle>> pageToggles;
  engine::Ref<engine::ui::Button> _nextButton;
  engine::Ref<engine::ui::Button> _prevButton;

  bool _guidesGathered = false;
  const Guide* _currentGuide = nullptr;
  int _currentIndex = -1;
  int _currentPage = -1;
  std::vector<engine::Ref<engine::ui::Toggle>> _activeToggles;
  // The picture on show; the image refers to it.
  std::unique_ptr<engine::Sprite> _picture;
  // Whether this window paused the level (opened over the pause menu it leaves the pause alone).
  bool _pausedLevel = false;
};

}  // namespace Main

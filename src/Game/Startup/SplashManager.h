#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Common/Cheats.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Startup {

// The start-up scene's pictures. The list "Splash/config.csv" in the streaming-assets folder names
// one picture a line: image file (in the same folder), duration in seconds, stretch flag:
//
//   # comment
//   Kestrel.svg;2.5;false
//
// Each picture is shown in `logo` (at its own size, or stretched over the manager's rectangle),
// held for its duration, faded out over 0.5 s and followed by a second's pause; then the main menu
// opens. A click (ClickSplash, bound to a screen-wide button) skips the picture on screen.
//
//   {"type": "SplashManager", "logo": "#logo/Image", "cheatsMarkerFile": "cheats.enabled",
//    "fallbackScene": "Level 1"}
//
// Until the project has the main menu scene "Main", the sequence ends in `fallbackScene`, or in the
// first scene of the project that is neither "Splash" nor "Map" when that is empty or unknown.
//
// When created it also starts the profile store and saves the player, titles the window with the
// text of "application_name", switches the diagnostics on (Cheats) when the file named
// `cheatsMarkerFile` is in the streaming-assets folder, and keeps the screen awake.
class SplashManager : public engine::Behaviour {
 public:
  static constexpr std::string_view MAIN_SCENE = "Main";
  static constexpr std::string_view ListFile = "Splash/config.csv";
  static constexpr std::string_view SplashFolder = "Splash";
  static constexpr std::string_view DefaultCheatsMarkerFile = Vantor::Common::Cheats::DefaultMarkerFile;
  static constexpr float FadeTime = 0.5f;
  static constexpr float PauseTime = 1.0f;
  static constexpr float SkipFadeTime = 0.2f;

  struct SplashImage {
    std::string ImageName;
    float Duration = 0.0f;
    std::shared_ptr<engine::Sprite> Image;  // filled when loaded
    bool Stretch = false;
  };

  // The pictures of a list's text, in order. Empty lines and lines starting with "#" are skipped;
  // so, with a log line naming `source` and the line, is a line with fewer than three fields, a
  // duration that is not a finite number of seconds of at least 0 (read with a point, whatever the
  // locale), a stretch flag other than true or false (any letter case), or an image name that is
  // not a plain file name (a path separator, "..", an absolute path).
  static std::vector<SplashImage> ParseList(std::string_view text, std::string_view source);

  static void Describe(engine::TypeDescription<SplashManager>& d);

  void OnCreated() override;
  void OnFirstFrame() override;

  // Skips the picture on screen; ignored while a skip is under way.
  void ClickSplash();

  bool CanSkip() const { return _canSkip; }
  // The pictures still to show.
  const std::deque<SplashImage>& Splashes() const { return _splashes; }
  // The scene the sequence ends in.
  std::string NextScene() const;

 private:
  engine::Routine ReadList();
  engine::Routine LoadSplashes();
  engine::Routine ShowSplashes();
  engine::Routine Skip();
  void ShowTitle();

  engine::Ref<engine::ui::Image> _logo;
  std::deque<SplashImage> _splashes;
  std::shared_ptr<engine::Sprite> _shown;  // the picture in the logo, kept alive while shown
  engine::RoutineHandle _splashCoroutine;
  bool _canSkip = false;
  std::string _cheatsMarkerFile{DefaultCheatsMarkerFile};
  std::string _fallbackScene;
};

}  // namespace Startup

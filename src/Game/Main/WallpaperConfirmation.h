#pragma once

#include <filesystem>
#include <string>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Main {

class Wallpapers;

// Asks whether to copy the wallpaper on show into the copy folder, naming the folder ("%PATH%" of
// the localized text), and copies it on Ok. A copy that fails leaves the window open with the
// localized "failedLocaleKey" text naming the folder, and the reason in the log.
//
//   {"type": "WallpaperConfirmation", "window": "#box", "wallpapers": "#wallpapers/Wallpapers",
//    "text": "#question/Text", "localeKey": "extras_save_wallpaper", "failedLocaleKey": "extras_save_failed"}
class WallpaperConfirmation : public Window {
 public:
  // Authored fields: those of Window, wallpapers, text, localeKey, failedLocaleKey.
  static void Describe(engine::TypeDescription<WallpaperConfirmation>& d);

  void Show() override;
  // Copies the picture; closes when it worked.
  void Ok();

  const std::filesystem::path& DocumentPath() const { return _documentPath; }
  bool Failed() const { return _failed; }

 private:
  engine::Ref<Wallpapers> _wallpapers;
  engine::Ref<engine::ui::Text> _text;
  std::string _localeKey;
  std::string _failedLocaleKey;
  std::filesystem::path _documentPath;
  bool _failed = false;
};

}  // namespace Main

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Main {

class WallpaperConfirmation;

// The wallpaper gallery: the pictures of the streaming-assets folder "Wallpapers" one at a time,
// browsed both ways round, each of which can be copied into the player's documents folder.
//
//   {"type": "Wallpapers", "window": "#box", "image": "#picture/Image",
//    "confirmationWindow": "#saveWallpaper/WallpaperConfirmation"}
//
// When created it lists the folder's ".jpg" and ".png" files (plain files only, by name) and loads
// them one a frame, dispatching LocalizationEvent(ImageLoaded) after each. An empty folder gives an
// empty gallery.
class Wallpapers : public Window {
 public:
  // Authored fields: those of Window, image, confirmationWindow.
  static void Describe(engine::TypeDescription<Wallpapers>& d);

  static std::filesystem::path Folder();

  void Show() override;
  // Moves by `direction` pictures; before the first comes the last, after the last the first.
  void Scroll(int direction);
  // Asks whether to copy the picture on show.
  void SaveWallpaper();

  // The file of the picture on show; empty when there is none.
  std::filesystem::path CurrentFile() const;
  int CurrentIndex() const { return _currentIndex; }
  std::size_t Count() const { return _wallpapers.size(); }
  const engine::Sprite* CurrentSprite() const;

  void OnCreated() override;

 private:
  engine::Routine LoadWallpapers(std::vector<std::filesystem::path> files);
  void ShowCurrent();

  engine::Ref<engine::ui::Image> _image;
  engine::Ref<WallpaperConfirmation> _confirmationWindow;
  std::vector<std::filesystem::path> _wallpapersNames;
  std::vector<std::unique_ptr<engine::Sprite>> _wallpapers;
  int _currentIndex = 0;
};

}  // namespace Main

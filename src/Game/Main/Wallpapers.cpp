/*
 * Collects the picture files of one folder when created, loads them over several frames and lets
 * the player step through them. The vectors _wallpapersNames and _wallpapers grow together, so
 * _currentIndex picks a picture and its file from the same position. Loading does not depend on
 * the window being open. Saving is handed to the confirmation window, which comes back to
 * CurrentFile for the file to copy.
 */
#include "Game/Main/Wallpapers.h"

#include <algorithm>
#include <system_error>

#include "Game/Main/ExtrasPicture.h"
#include "Game/Main/WallpaperConfirmation.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationEvent.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Paths.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Main {

namespace fs = std::filesystem;

namespace {
// Compares in lower case, so "Beach.JPG" counts as a picture. The name must be longer than the
// ending, so a file called just ".jpg" does not. The lambda takes an unsigned char because
// std::tolower is undefined for negative values.
bool WallpapersIsPicture(const fs::path& file) {
  std::string name = file.filename().string();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto endsWith = [&name](const std::string& end) {
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  return endsWith(".jpg") || endsWith(".png");
}
}  // namespace

void Wallpapers::Describe(engine::TypeDescription<Wallpapers>& d) {
  d.Base<Window>();
  d.Optional("image", &Wallpapers::_image);
  d.Optional("confirmationWindow", &Wallpapers::_confirmationWindow);
}

fs::path Wallpapers::Folder() { return engine::Paths::StreamingAssets() / "Wallpapers"; }

void Wallpapers::OnCreated() {
  std::vector<fs::path> files;
  std::error_code error;
  // The error-code forms keep a missing or unreadable folder from throwing: the loop ends and the
  // files found so far are kept.
  for (fs::directory_iterator it(Folder(), error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    // A link could show (and later copy) a file from anywhere; only plain files of the folder count.
    if (!it->is_symlink(kind) && it->is_regular_file(kind) && WallpapersIsPicture(it->path())) {
      files.push_back(it->path());
    }
  }
  // Directory order is unspecified, so sorting gives a fixed browsing order. It compares text, not
  // numbers: "10.jpg" comes before "2.jpg".
  std::sort(files.begin(), files.end());
  StartRoutine(LoadWallpapers(std::move(files)));
}

// Takes the list by value because the routine runs on after OnCreated has returned, when a
// reference to its local list would dangle.
engine::Routine Wallpapers::LoadWallpapers(std::vector<fs::path> files) {
  for (const fs::path& file : files) {
    co_await engine::NextFrame();
    std::unique_ptr<engine::Sprite> picture = ExtrasPicture::Load(file, {0.0f, 0.0f});
    // A file that cannot be loaded is skipped before either vector grows, which keeps their
    // positions matched; it sends no event either.
    if (!picture) continue;
    _wallpapersNames.push_back(file);
    _wallpapers.push_back(std::move(picture));
    // Lets a gallery opened before loading finished pick up its picture: at index 0 the first one
    // loaded appears at once.
    if (CurrentWindow() == this) ShowCurrent();
    engine::World* world = engine::World::Current();
    if (world && world->IsPlaying()) {
      if (auto* bus = Vantor::Common::Events::EventManager::Instance()) {
        bus->DispatchEvent(Vantor::Common::Localization::LocalizationEvent(
            Vantor::Common::Localization::LocalizationEventType::ImageLoaded));
      }
    }
  }
}

void Wallpapers::Show() {
  Window::Show();
  ShowCurrent();
}

void Wallpapers::ShowCurrent() {
  engine::ui::Image* image = _image.Get();
  if (!image) return;
  const engine::Sprite* sprite = CurrentSprite();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  // Without a picture the image is made fully transparent, so an empty gallery shows no blank
  // rectangle.
  image->SetAlpha(sprite ? 1.0f : 0.0f);
}

const engine::Sprite* Wallpapers::CurrentSprite() const {
  // The index is 0 even before anything has loaded, so it has to be checked against the size.
  if (_currentIndex < 0 || static_cast<std::size_t>(_currentIndex) >= _wallpapers.size()) return nullptr;
  return _wallpapers[static_cast<std::size_t>(_currentIndex)].get();
}

fs::path Wallpapers::CurrentFile() const {
  if (_currentIndex < 0 || static_cast<std::size_t>(_currentIndex) >= _wallpapersNames.size()) return {};
  return _wallpapersNames[static_cast<std::size_t>(_currentIndex)];
}

void Wallpapers::Scroll(int direction) {
  const int count = static_cast<int>(_wallpapers.size());
  // Leaving early keeps the index at 0 in an empty gallery; a step back would otherwise leave it
  // at -1.
  if (count == 0) return;
  _currentIndex += direction;
  // A step past one end lands exactly on the other, with no remainder carried. With 5 pictures, 4
  // + 1 gives 0 and 0 - 1 gives 4, but 3 + 4 also gives 0.
  if (_currentIndex < 0) _currentIndex = count - 1;
  if (_currentIndex >= count) _currentIndex = 0;
  ShowCurrent();
}

void Wallpapers::SaveWallpaper() {
  // With no picture on show there is nothing to ask about, so the confirmation is not opened.
  if (CurrentFile().empty()) return;
  if (WallpaperConfirmation* confirmation = _confirmationWindow.Get()) confirmation->Show();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::Wallpapers, "Wallpapers")
ENGINE_REGISTER_METHOD(Main::Wallpapers, "Show", &Main::Wallpapers::Show)
ENGINE_REGISTER_METHOD(Main::Wallpapers, "Close", &Main::Window::Close)
ENGINE_REGISTER_METHOD(Main::Wallpapers, "Scroll", &Main::Wallpapers::Scroll)
ENGINE_REGISTER_METHOD(Main::Wallpapers, "SaveWallpaper", &Main::Wallpapers::SaveWallpaper)

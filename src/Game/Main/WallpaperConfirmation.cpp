/*
 * Copies the picture the gallery has on show into the extras folder, or says in its own text that
 * this failed. Show fixes the target folder that Ok later copies into, so Show has to run first.
 * The file itself is asked of the gallery only when Ok is called.
 */
#include "Game/Main/WallpaperConfirmation.h"

#include "Game/Main/ExtrasCopy.h"
#include "Game/Main/Wallpapers.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

void WallpaperConfirmation::Describe(engine::TypeDescription<WallpaperConfirmation>& d) {
  d.Base<Window>();
  d.Field("wallpapers", &WallpaperConfirmation::_wallpapers);
  d.Optional("text", &WallpaperConfirmation::_text);
  d.Field("localeKey", &WallpaperConfirmation::_localeKey);
  d.Field("failedLocaleKey", &WallpaperConfirmation::_failedLocaleKey);
}

void WallpaperConfirmation::Show() {
  Window::Show();
  _documentPath = ExtrasCopy::TargetFolder();
  // Clears the mark of an earlier failed attempt, just as the question text below replaces the
  // failure text.
  _failed = false;
  if (engine::ui::Text* text = _text.Get()) text->SetText(ExtrasCopy::TextWithPath(_localeKey, _documentPath));
}

void WallpaperConfirmation::Ok() {
  Wallpapers* wallpapers = _wallpapers.Get();
  // A gallery that is gone and a gallery without pictures both give an empty path, which takes the
  // failure branch without calling Copy.
  const std::filesystem::path file = wallpapers ? wallpapers->CurrentFile() : std::filesystem::path();
  engine::Files::Result copied =
      file.empty() ? engine::Files::Result{false, "no wallpaper on show"}
                   : ExtrasCopy::Copy(Wallpapers::Folder(), file.filename().string(), _documentPath);
  if (copied) {
    Close();
    return;
  }
  engine::Log::Error("wallpaper not copied: " + copied.error);
  // The window stays open here, so Ok can be tried again; the mark lasts until the next Show.
  _failed = true;
  if (engine::ui::Text* text = _text.Get()) text->SetText(ExtrasCopy::TextWithPath(_failedLocaleKey, _documentPath));
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::WallpaperConfirmation, "WallpaperConfirmation")
ENGINE_REGISTER_METHOD(Main::WallpaperConfirmation, "Show", &Main::WallpaperConfirmation::Show)
ENGINE_REGISTER_METHOD(Main::WallpaperConfirmation, "Close", &Main::Window::Close)
ENGINE_REGISTER_METHOD(Main::WallpaperConfirmation, "Ok", &Main::WallpaperConfirmation::Ok)

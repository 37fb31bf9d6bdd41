/*
 * Asks for and carries out the copy of one soundtrack file. ShowFor keeps the track index and
 * opens the window, Show works out the target folder and writes it into the question, and Ok
 * copies into that remembered folder. The file name is fetched from the player when Ok runs, so
 * the stored index is what links the two windows.
 */
#include "Game/Main/SoundtrackConfirmation.h"

#include "Game/Main/ExtrasCopy.h"
#include "Game/Main/Soundtracks.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

void SoundtrackConfirmation::Describe(engine::TypeDescription<SoundtrackConfirmation>& d) {
  d.Base<Window>();
  d.Field("soundtracks", &SoundtrackConfirmation::_soundtracks);
  d.Optional("text", &SoundtrackConfirmation::_text);
  d.Field("localeKey", &SoundtrackConfirmation::_localeKey);
  d.Field("failedLocaleKey", &SoundtrackConfirmation::_failedLocaleKey);
}

void SoundtrackConfirmation::ShowFor(int trackIndex) {
  _trackIndex = trackIndex;
  Show();
}

void SoundtrackConfirmation::Show() {
  Window::Show();
  _documentPath = ExtrasCopy::TargetFolder();
  // Reopening replaces the failure state, so a retry starts from the question again.
  _failed = false;
  if (engine::ui::Text* text = _text.Get()) text->SetText(ExtrasCopy::TextWithPath(_localeKey, _documentPath));
}

void SoundtrackConfirmation::Ok() {
  Soundtracks* soundtracks = _soundtracks.Get();
  // A player that is gone and an unlisted index both give an empty name, which ends in the failure
  // text without a copy being tried.
  const std::string name = soundtracks ? soundtracks->TrackName(_trackIndex) : std::string();
  engine::Files::Result copied = name.empty() ? engine::Files::Result{false, "no such track"}
                                              : ExtrasCopy::Copy(Soundtracks::Folder(), name, _documentPath);
  if (copied) {
    Close();
    return;
  }
  engine::Log::Error("track not copied: " + copied.error);
  _failed = true;
  if (engine::ui::Text* text = _text.Get()) text->SetText(ExtrasCopy::TextWithPath(_failedLocaleKey, _documentPath));
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::SoundtrackConfirmation, "SoundtrackConfirmation")
ENGINE_REGISTER_METHOD(Main::SoundtrackConfirmation, "Show", &Main::SoundtrackConfirmation::Show)
ENGINE_REGISTER_METHOD(Main::SoundtrackConfirmation, "Close", &Main::Window::Close)
ENGINE_REGISTER_METHOD(Main::SoundtrackConfirmation, "Ok", &Main::SoundtrackConfirmation::Ok)

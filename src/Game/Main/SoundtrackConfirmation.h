#pragma once

#include <filesystem>
#include <string>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Main {

class Soundtracks;

// Asks whether to copy one track of the soundtrack player into the copy folder ("%PATH%" of the
// localized text) and copies it on Ok. A copy that fails leaves the window open with the localized
// "failedLocaleKey" text naming the folder, and the reason in the log.
//
//   {"type": "SoundtrackConfirmation", "window": "#box", "soundtracks": "#soundtracks/Soundtracks",
//    "text": "#question/Text", "localeKey": "extras_save_track", "failedLocaleKey": "extras_save_failed"}
class SoundtrackConfirmation : public Window {
 public:
  // Authored fields: those of Window, soundtracks, text, localeKey, failedLocaleKey.
  static void Describe(engine::TypeDescription<SoundtrackConfirmation>& d);

  void Show() override;
  // Opens for one track.
  void ShowFor(int trackIndex);
  // Copies the track; closes when it worked.
  void Ok();

  const std::filesystem::path& DocumentPath() const { return _documentPath; }
  int TrackIndex() const { return _trackIndex; }
  bool Failed() const { return _failed; }

 private:
  engine::Ref<Soundtracks> _soundtracks;
  engine::Ref<engine::ui::Text> _text;
  std::string _localeKey;
  std::string _failedLocaleKey;
  std::filesystem::path _documentPath;
  int _trackIndex = -1;
  bool _failed = false;
};

}  // namespace Main

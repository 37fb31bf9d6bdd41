#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Main/Window.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteState.h"

namespace Main {

class SoundtrackConfirmation;

// The soundtrack player: a play/pause button per track of the game's music, and a button to copy
// a track's file (of the streaming-assets folder "Soundtrack") into the documents folder. Closing
// it goes back to the menu's own music.
//
//   {"type": "Soundtracks", "window": "#box", "mainTrack": "clips/Music/Menu",
//    "tracks": ["clips/Music/Menu", "clips/Music/Map"], "trackNames": ["Menu.ogg", "Map.ogg"],
//    "playPauseButtons": ["#play0/Button", "#play1/Button"],
//    "playsSpriteState": {"normalSprite": "sprites/Extras/Play", "spriteState": {...}},
//    "pauseSpriteState": {"normalSprite": "sprites/Extras/Pause", "spriteState": {...}},
//    "confirmationWindow": "#saveTrack/SoundtrackConfirmation"}
class Soundtracks : public Window {
 public:
  // The look of a play/pause button: its picture and its other states' pictures.
  struct ButtonState {
    // Authored fields: normalSprite, spriteState.
    static void Describe(engine::TypeDescription<ButtonState>& d);

    const engine::Sprite* NormalSprite = nullptr;
    engine::ui::SpriteState spriteState;
  };

  // Authored fields: those of Window, mainTrack, tracks, trackNames, playPauseButtons,
  // playsSpriteState, pauseSpriteState, confirmationWindow.
  static void Describe(engine::TypeDescription<Soundtracks>& d);

  static std::filesystem::path Folder();

  void Close() override;
  // Plays a track, or stops the one playing and goes back to the main track.
  void PlayPause(int trackIndex);
  // Asks whether to copy a track.
  void SaveTrack(int trackIndex);

  int CurrentPlaying() const { return _currentPlaying; }
  // The track's file name; empty for a track that is not listed.
  std::string TrackName(int trackIndex) const;

 private:
  void UpdateButtons();

  const engine::AudioClip* _mainTrack = nullptr;
  std::vector<const engine::AudioClip*> _tracks;
  std::vector<engine::Ref<engine::ui::Button>> _playPauseButtons;
  std::vector<std::string> _trackNames;
  ButtonState _playsSpriteState;
  ButtonState _pauseSpriteState;
  engine::Ref<SoundtrackConfirmation> _confirmationWindow;
  int _currentPlaying = -1;
};

}  // namespace Main

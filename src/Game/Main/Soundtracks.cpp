/*
 * Plays the listed tracks through the shared audio manager and keeps the buttons in step.
 * _currentPlaying is the state that links them: PlayPause sets or clears it, Close clears it, and
 * both then call UpdateButtons to redraw the buttons from it. SaveTrack leaves playback alone and
 * hands the index to the confirmation window, which comes back here through TrackName and Folder
 * for the file to copy.
 */
#include "Game/Main/Soundtracks.h"

#include "Game/Main/SoundtrackConfirmation.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "engine/Methods.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/ui/Image.h"

namespace Main {

using Vantor::Common::Audio::AudioManager;
using Vantor::Common::Audio::MusicSwitchType;

void Soundtracks::ButtonState::Describe(engine::TypeDescription<ButtonState>& d) {
  d.Optional("normalSprite", &ButtonState::NormalSprite);
  d.Optional("spriteState", &ButtonState::spriteState);
}

void Soundtracks::Describe(engine::TypeDescription<Soundtracks>& d) {
  d.Base<Window>();
  d.Optional("mainTrack", &Soundtracks::_mainTrack);
  d.Field("tracks", &Soundtracks::_tracks);
  d.Field("trackNames", &Soundtracks::_trackNames);
  d.Optional("playPauseButtons", &Soundtracks::_playPauseButtons);
  d.Optional("playsSpriteState", &Soundtracks::_playsSpriteState);
  d.Optional("pauseSpriteState", &Soundtracks::_pauseSpriteState);
  d.Optional("confirmationWindow", &Soundtracks::_confirmationWindow);
  // Tracks and names are parallel lists addressed by one index: PlayPause checks it against the
  // first, TrackName against the second. Different lengths are a content error, as some index
  // would then have a clip without a file name or the reverse.
  d.Check([](const Soundtracks& player, const engine::ReadContext& where) {
    if (player._trackNames.size() != player._tracks.size()) {
      where.At("trackNames").Error("one file name per track: " + std::to_string(player._tracks.size()) + " tracks, " +
                                   std::to_string(player._trackNames.size()) + " names");
    }
  });
}

std::filesystem::path Soundtracks::Folder() { return engine::Paths::StreamingAssets() / "Soundtrack"; }

std::string Soundtracks::TrackName(int trackIndex) const {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _trackNames.size()) return std::string();
  return _trackNames[static_cast<std::size_t>(trackIndex)];
}

void Soundtracks::PlayPause(int trackIndex) {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) return;
  AudioManager* audio = AudioManager::Instance();
  // With track 1 playing, PlayPause(1) sets the index to -1 and fades to the main track, while
  // PlayPause(0) sets it to 0 and fades straight to that clip.
  if (trackIndex == _currentPlaying) {
    _currentPlaying = -1;
    if (audio && _mainTrack) audio->PlayMusic(_mainTrack, MusicSwitchType::Fade, 1.0f);
  } else {
    _currentPlaying = trackIndex;
    const engine::AudioClip* track = _tracks[static_cast<std::size_t>(trackIndex)];
    if (audio && track) audio->PlayMusic(track, MusicSwitchType::Fade, 1.0f);
  }
  UpdateButtons();
}

void Soundtracks::UpdateButtons() {
  for (std::size_t i = 0; i < _playPauseButtons.size(); ++i) {
    engine::ui::Button* button = _playPauseButtons[i].Get();
    if (!button) continue;
    // The index -1 equals no position, so with nothing chosen each button gets the play look. The
    // cast keeps the comparison signed.
    const ButtonState& look = static_cast<int>(i) == _currentPlaying ? _pauseSpriteState : _playsSpriteState;
    if (auto* image = button->GetSceneObject().GetComponent<engine::ui::Image>()) image->SetSprite(look.NormalSprite);
    button->SetSpriteState(look.spriteState);
  }
}

void Soundtracks::Close() {
  Window::Close();
  // Cleared before UpdateButtons, which would otherwise leave the pause look on the last chosen
  // track.
  _currentPlaying = -1;
  // Asking for the track already playing changes nothing, so this only ends a chosen track.
  if (AudioManager* audio = AudioManager::Instance(); audio && _mainTrack) {
    audio->PlayMusic(_mainTrack, MusicSwitchType::Fade, 1.0f);
  }
  UpdateButtons();
}

void Soundtracks::SaveTrack(int trackIndex) {
  if (TrackName(trackIndex).empty()) return;
  if (SoundtrackConfirmation* confirmation = _confirmationWindow.Get()) confirmation->ShowFor(trackIndex);
}

}  // namespace Main

ENGINE_REGISTER_RECORD(Main::Soundtracks::ButtonState, "Soundtracks.ButtonState")
ENGINE_REGISTER_COMPONENT(Main::Soundtracks, "Soundtracks")
ENGINE_REGISTER_METHOD(Main::Soundtracks, "Show", &Main::Window::Show)
ENGINE_REGISTER_METHOD(Main::Soundtracks, "Close", &Main::Soundtracks::Close)
ENGINE_REGISTER_METHOD(Main::Soundtracks, "PlayPause", &Main::Soundtracks::PlayPause)
ENGINE_REGISTER_METHOD(Main::Soundtracks, "SaveTrack", &Main::Soundtracks::SaveTrack)

/*
 * Finds the comic the player is due to see, plays it in place of the map and brings the map back
 * afterwards. Select stores the due comic in currentComics, at the start and at each level unlock,
 * and ShowPending plays it once the preloader is out of the way. A counter saved with the player
 * keeps a comic from starting by itself twice. Show and Skip are a pair: the map canvas and
 * rate-us window that Show hides are restored by Skip, which also ends the scene and brings back
 * the music.
 */
#include "Game/Map/ComicsWindow.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Main/RateUsWindow.h"
#include "Game/Map/Comics.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Startup/Preloader.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace Map {

void ComicsWindow::Describe(engine::TypeDescription<ComicsWindow>& d) {
  d.Base<Window>();
  d.Optional("comicsImage", &ComicsWindow::_comicsImage);
  d.Optional("text", &ComicsWindow::_text);
  d.Field("comicses", &ComicsWindow::_comicses);
  d.Optional("mainTheme", &ComicsWindow::_mainTheme);
  d.Optional("mapCanvas", &ComicsWindow::_mapCanvas);
  d.Optional("rateUsWindow", &ComicsWindow::_rateUsWindow);
}

// Profiles are initialized first because Start leads to Select, which reads the active player's
// level results.
void ComicsWindow::OnFirstFrame() {
  ::Profile::KestraPlayerProfile::Initialize();
  StartRoutine(Start());
}

engine::Routine ComicsWindow::Start() {
  co_await engine::EndOfFrame();
  // A key of 0 means no handler is registered. This check and _listening keep a repeated run from
  // registering twice.
  if (_closeKey == 0) {
    // The handler sits in a list outside this object, so it holds a Ref and does nothing once the
    // window is gone.
    engine::Ref<ComicsWindow> self(this);
    _closeKey = ::Startup::Preloader::PreloaderCloseHandler().Add([self] {
      if (ComicsWindow* window = self.Get()) window->ShowPending();
    });
  }
  if (!_listening) {
    ::Vantor::Common::Events::EventManager::Instance()->AddEventListener<LevelUnlockEvent, &ComicsWindow::OnLevelUnlock>(this);
    _listening = true;
  }
  // Has to come before ShowPending, which plays only what Select has stored.
  Select();
  // A map opened without a progress screen (the first scene of a run) has no close to wait for.
  if (!::Startup::Preloader::Visible()) ShowPending();
}

void ComicsWindow::OnDisabled() { StopListening(); }

// Stopping twice is harmless, as StopListening resets its key and flag; the base class then
// empties the shared window stack.
void ComicsWindow::OnDestroyed() {
  StopListening();
  Window::OnDestroyed();
}

void ComicsWindow::StopListening() {
  if (_closeKey != 0) ::Startup::Preloader::PreloaderCloseHandler().Remove(_closeKey);
  _closeKey = 0;
  if (!_listening) return;
  _listening = false;
  // The event manager may already be gone at this point, and then there is nothing to unregister
  // from.
  if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LevelUnlockEvent, &ComicsWindow::OnLevelUnlock>(this);
  }
}

// An unlock only picks the comic; playing it is left to ShowPending.
void ComicsWindow::OnLevelUnlock(const LevelUnlockEvent&) { Select(); }

// The counter is named after the level, not the comic, so comics with the same showAfterLevel
// share one mark. Without an active player nothing counts as shown.
bool ComicsWindow::WasShown(const Comics& comics) const {
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  return player && player->GetPersistentResourceCount(CounterPrefix + comics.ShowAfterLevel()) > 0.0f;
}

void ComicsWindow::MarkShown(const Comics& comics) {
  if (::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer()) {
    player->SavePersistentResourceCount(CounterPrefix + comics.ShowAfterLevel(), 1.0f);
    // Seen is seen: a comic must not play again because the run ended before the next save.
    ::Level::SaveActivePlayer();
  }
}

// Takes the first comic in authored order that is open and not yet shown, so the order of comicses
// decides when several are due. An empty showAfterLevel is open from the start. For example, with
// comics after "", "Level 1" and "Level 2", the first one seen and only Level 1 complete, the
// second is chosen.
void ComicsWindow::Select() {
  currentComics = nullptr;
  ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (!player) return;
  for (const Comics* comics : _comicses) {
    if (!comics) continue;
    const bool open = comics->ShowAfterLevel().empty() || player->GetLevelResult(comics->ShowAfterLevel()).Complete();
    if (open && !WasShown(*comics)) {
      currentComics = comics;
      return;
    }
  }
}

void ComicsWindow::ShowPending() {
  // While a comic is playing the pending one stays stored for a later call.
  if (!currentComics || Playing()) return;
  const Comics* pending = currentComics;
  // Cleared before playing, so another call cannot start the same comic again.
  currentComics = nullptr;
  // Show takes a position in the list, so the stored comic has to be found there again.
  for (std::size_t i = 0; i < _comicses.size(); ++i) {
    if (_comicses[i] != pending) continue;
    Show(static_cast<int>(i));
    // The comic is marked when it opens, not when it ends, so one that is skipped early also
    // counts as seen.
    MarkShown(*pending);
    return;
  }
}

// Also used for replays from a map button, which is why it leaves the marking to its callers. A
// wrong index or an empty entry is logged and refused before anything on the map changes.
void ComicsWindow::Show(int index) {
  if (index < 0 || index >= static_cast<int>(_comicses.size()) || !_comicses[static_cast<std::size_t>(index)]) {
    engine::Log::Message("ComicsWindow: no comic " + std::to_string(index));
    return;
  }
  const Comics& comics = *_comicses[static_cast<std::size_t>(index)];
  // A skip just before may have left the main theme waiting to start; it would cut in during this
  // comic.
  StopRoutine(_theme);
  // Show may be called while another comic plays, whose scene must not stay behind.
  if (engine::SceneObject* previous = _currentComics.Get()) GetSceneObject().GetWorld().Destroy(previous);
  if (engine::SceneObject* canvas = _mapCanvas.Get()) canvas->SetActive(false);
  if (::Main::RateUsWindow* rateUs = _rateUsWindow.Get()) rateUs->Hide();
  if (auto* audio = ::Vantor::Common::Audio::AudioManager::Instance()) {
    audio->PlayMusic(nullptr, ::Vantor::Common::Audio::MusicSwitchType::Fade);
  }
  _currentIndex = index;
  _comicsFrames = comics.ComicsFrames();
  _comicsFrameIndex = 0;
  ShowCurrentComicsFrame();
  engine::SceneObject* scene = nullptr;
  if (comics.ComicsPrefab()) scene = engine::Instantiate(*comics.ComicsPrefab(), &GetSceneObject());
  // A comic without a prefab, or whose prefab yields no object, gets a plain object, so
  // _currentComics still has something to refer to.
  if (!scene) scene = GetSceneObject().GetWorld().CreateObject("Comics", &GetSceneObject());
  _currentComics = engine::Ref<engine::SceneObject>(scene);
  // If no content is set, the first child serves as the content that the base class scales and
  // switches on and off.
  if (!_window) {
    engine::Transform& transform = GetSceneObject().GetTransform();
    if (transform.ChildCount() > 0) _window = engine::Ref<engine::SceneObject>(&transform.GetChild(0)->GetSceneObject());
  }
  // Comes last because it animates the content chosen just above.
  Window::Show();
}

const std::string& ComicsWindow::Caption() const { return _caption; }

void ComicsWindow::UpdateText() {
  // The last frame stays on show: with 3 frames the index goes 0, 1, 2, and further calls do
  // nothing.
  if (_comicsFrameIndex + 1 >= static_cast<int>(_comicsFrames.size())) return;
  ++_comicsFrameIndex;
  ShowCurrentComicsFrame();
}

// The finished caption is kept in _caption as well, so Caption works even when no text component
// is set.
void ComicsWindow::UpdateText(const std::string& localizationKey) {
  _caption = ::Vantor::Common::Localization::LocalizationManager::ExpandLineBreaks(
      ::Vantor::Common::Localization::LocalizationManager::GetString(localizationKey));
  if (engine::ui::Text* text = _text.Get()) text->SetText(_caption);
}

void ComicsWindow::ShowCurrentComicsFrame() {
  if (_comicsFrameIndex < 0 || _comicsFrameIndex >= static_cast<int>(_comicsFrames.size())) return;
  const ComicsFrame& frame = _comicsFrames[static_cast<std::size_t>(_comicsFrameIndex)];
  // A frame without a sprite leaves the previous picture in place.
  if (engine::ui::Image* image = _comicsImage.Get(); image && frame.Sprite()) image->SetSprite(frame.Sprite());
  // A frame without words clears the caption directly; otherwise the words of the frame before
  // would remain.
  if (frame.LocalizationKey().empty()) {
    _caption.clear();
    if (engine::ui::Text* text = _text.Get()) text->SetText("");
    return;
  }
  UpdateText(frame.LocalizationKey());
}

void ComicsWindow::PlaySound() {
  // The index is -1 after Skip, so a late call plays nothing.
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_comicses.size())) return;
  const Comics* comics = _comicses[static_cast<std::size_t>(_currentIndex)];
  if (!comics || !comics->Sound()) return;
  if (auto* audio = ::Vantor::Common::Audio::AudioManager::Instance()) audio->PlaySound(nullptr, comics->Sound());
}

void ComicsWindow::Skip() {
  // A repeated skip does nothing, so the map is restored and the theme scheduled once per comic.
  if (!Playing()) return;
  Window::Close();
  if (engine::SceneObject* scene = _currentComics.Get()) GetSceneObject().GetWorld().Destroy(scene);
  _currentComics = engine::Ref<engine::SceneObject>();
  if (engine::SceneObject* canvas = _mapCanvas.Get()) canvas->SetActive(true);
  if (::Main::RateUsWindow* rateUs = _rateUsWindow.Get()) rateUs->UnHide();
  if (auto* audio = ::Vantor::Common::Audio::AudioManager::Instance()) audio->StopAllSounds();
  engine::Log::Message("StopAllSounds");
  // The next position is taken before the index is reset to -1, which marks that no comic is
  // chosen.
  const int next = _currentIndex + 1;
  _currentIndex = -1;
  if (next < static_cast<int>(_comicses.size()) && _comicses[static_cast<std::size_t>(next)]) {
    const Comics& following = *_comicses[static_cast<std::size_t>(next)];
    // Only the comic directly after this one can follow without a return to the map, and only if
    // it belongs to SecondPartLevel and was not shown yet. Show then hides the canvas and the
    // rate-us window again. After index 2, for example, only index 3 is looked at.
    if (following.ShowAfterLevel() == SecondPartLevel && !WasShown(following)) {
      Show(next);
      MarkShown(following);
      return;
    }
  }
  // Drops a wait that is still running, so that only one start of the theme is pending.
  StopRoutine(_theme);
  _theme = StartRoutine(PlayThemeLater());
}

// Leaves one second of real time between the end of a comic and the map music. The routine is kept
// in _theme so that Show can stop it if another comic starts meanwhile.
engine::Routine ComicsWindow::PlayThemeLater() {
  co_await engine::RealSeconds(1.0);
  if (auto* audio = ::Vantor::Common::Audio::AudioManager::Instance()) {
    audio->PlayMusic(_mainTheme, ::Vantor::Common::Audio::MusicSwitchType::Immediate, 1.0f);
  }
  engine::Log::Message("PlayMusic mainTheme");
}

}  // namespace Map

ENGINE_REGISTER_COMPONENT(Map::ComicsWindow, "ComicsWindow")
ENGINE_REGISTER_METHOD(Map::ComicsWindow, "Show", static_cast<void (Map::ComicsWindow::*)(int)>(&Map::ComicsWindow::Show))
ENGINE_REGISTER_METHOD(Map::ComicsWindow, "UpdateText", static_cast<void (Map::ComicsWindow::*)()>(&Map::ComicsWindow::UpdateText))
ENGINE_REGISTER_METHOD(Map::ComicsWindow, "Skip", &Map::ComicsWindow::Skip)
ENGINE_REGISTER_METHOD(Map::ComicsWindow, "PlaySound", &Map::ComicsWindow::PlaySound)

#pragma once

#include <deque>

#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vantor::Common::Audio {
class AudioData;
}

namespace Level {

// The level's vertical star timer: a filled bar that empties as level time runs, a particle marker
// that climbs beside it, and star marks taken from the scene's object cache at the star times. In
// normal mode there are three marks (the one-star mark at the bottom is never shown), in hard mode
// one at the bottom for the four-star time; easy mode (and the main-menu scene) hides the timer.
// Thirty seconds before the current mark's deadline a warning plays; past it the mark disappears
// with a star-off sound. Both sounds play through the audio manager.
class LevelTimer : public ::Vantor::Utils::Singleton::SceneSingleton<LevelTimer> {
 public:
  // Authored fields: progressBar, particles, starPrefab, timeIsUpSound, starOffSound, and the
  // texts currentTime, threeStarTime, twoStarTime, oneStarTime, devTime.
  static void Describe(engine::TypeDescription<LevelTimer>& d);

  void Init() override;
  void OnFrame() override;
  void OnDestroyed() override;

  // Silences or restores the warning now playing (nothing when none plays).
  void Mute();
  void UnMute();
  // Builds the marks again for the player's new difficulty.
  void OnDifficultyChange();

  int GameMode() const { return gameMode; }
  float ThreeStarsNormalized() const { return _threeStarsNormalized; }
  float TwoStarsNormalized() const { return _twoStarsNormalized; }
  // The star marks still on the bar, the next to be lost first.
  std::vector<engine::SceneObject*> LevelStars() const;
  // The channel of the warning begun for the current mark, if any.
  engine::AudioSource* SoundSource() const { return _soundSource.Get(); }
  // How many times the warning and the star-off sound have been started.
  int WarningsPlayed() const { return _warningsPlayed; }
  int StarOffsPlayed() const { return _starOffsPlayed; }

  int gameMode = 1;

 private:
  void Build();
  engine::SceneObject* PlaceMark(float height);
  void StopWarning();
  void StopListening();
  void OnLevelEvent(const ::Vantor::Game::Level::LevelEvent& event);
  // The channel the sound plays on; none when the sound is not authored.
  static engine::AudioSource* PlaySound(const ::Vantor::Common::Audio::AudioData* sound);
  // The warning's channel while it still holds the warning (a pooled channel moves on).
  engine::AudioSource* Warning() const;

  engine::Ref<engine::ui::Image> _progressBar;
  engine::Ref<engine::ui::RectTransform> _particles;
  engine::Ref<::Vantor::Utils::Cache::CachablePrefab> _starPrefab;
  const ::Vantor::Common::Audio::AudioData* _timeIsUpSound = nullptr;
  const ::Vantor::Common::Audio::AudioData* _starOffSound = nullptr;
  engine::Ref<engine::AudioSource> _soundSource;
  // The warning for the current mark has begun (it may have finished since).
  bool _warned = false;
  float _parentHeight = 0.0f;
  float _threeStarsNormalized = 0.0f;
  float _twoStarsNormalized = 0.0f;
  std::deque<engine::Ref<engine::SceneObject>> _levelStars;
  engine::Ref<engine::ui::Text> currentTime;
  engine::Ref<engine::ui::Text> threeStarTime;
  engine::Ref<engine::ui::Text> twoStarTime;
  engine::Ref<engine::ui::Text> oneStarTime;
  engine::Ref<engine::ui::Text> devTime;
  bool _listening = false;
  bool _levelOver = false;
  int _warningsPlayed = 0;
  int _starOffsPlayed = 0;
};

}  // namespace Level

/*
 * Drives the star timer from the level's clock. Build sets up the bar, the marks and the event
 * listener for the current difficulty, at Init and again when the difficulty changes. OnFrame then
 * compares the level time with the configuration, and the number of marks left in _levelStars
 * tells it which star is at stake. Losing a mark shortens that queue and so moves the timer on to
 * the next deadline. Completing the level or destroying the timer ends both the listening and the
 * warning.
 */
#include "Game/Level/LevelTimer.h"

#include <algorithm>
#include <string>

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/LevelSceneSwitch.h"
#include "Vantor/Common/Audio/AudioData.h"
#include "Vantor/Common/Audio/AudioManager.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Utils/Cache/PrefabsCache.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Level {

using ::Vantor::Common::Audio::AudioData;
using ::Vantor::Common::Audio::AudioManager;
using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Level::LevelEvent;
using ::Vantor::Game::Level::LevelEventType;

namespace {
constexpr int kLevelTimerEasy = 0;
constexpr int kNormal = 1;
constexpr int kLevelTimerHard = 2;
constexpr float kWarningTime = 30.0f;

float BarHeight(const engine::ui::Image& bar) {
  auto* rect = bar.GetSceneObject().GetComponent<engine::ui::RectTransform>();
  return rect ? rect->Size().y : 0.0f;
}
}  // namespace

void LevelTimer::Describe(engine::TypeDescription<LevelTimer>& d) {
  d.Optional("progressBar", &LevelTimer::_progressBar);
  d.Optional("particles", &LevelTimer::_particles);
  d.Optional("starPrefab", &LevelTimer::_starPrefab);
  d.Optional("timeIsUpSound", &LevelTimer::_timeIsUpSound);
  d.Optional("starOffSound", &LevelTimer::_starOffSound);
  d.Optional("currentTime", &LevelTimer::currentTime);
  d.Optional("threeStarTime", &LevelTimer::threeStarTime);
  d.Optional("twoStarTime", &LevelTimer::twoStarTime);
  d.Optional("oneStarTime", &LevelTimer::oneStarTime);
  d.Optional("devTime", &LevelTimer::devTime);
}

void LevelTimer::Init() { Build(); }

void LevelTimer::OnDifficultyChange() { Build(); }

void LevelTimer::Build() {
  gameMode = ActiveGameMode();
  if (gameMode == kLevelTimerEasy || ActiveSceneName().find("Main") != std::string::npos) {
    GetSceneObject().SetActive(false);
    return;
  }
  GetSceneObject().SetActive(true);
  for (auto* text : {currentTime.Get(), threeStarTime.Get(), twoStarTime.Get(), oneStarTime.Get(), devTime.Get()}) {
    if (text) text->GetSceneObject().SetActive(false);
  }
  for (const auto& mark : _levelStars) {
    if (engine::SceneObject* object = mark.Get()) object->GetWorld().Destroy(object);
  }
  _levelStars.clear();
  _levelOver = false;

  engine::ui::Image* bar = _progressBar.Get();
  if (bar) bar->SetFillAmount(1.0f);
  if (engine::ui::RectTransform* marker = _particles.Get()) {
    engine::ui::RectTransform* parent = marker->ParentRect();
    _parentHeight = parent ? parent->Size().y : 0.0f;
    marker->SetAnchoredPosition({0.0f, _parentHeight * 0.5f});
  }

  // The level may not have become the scene's instance yet, and a scene without one gets none.
  const KestraLevel* level = GetSceneObject().GetWorld().FindObjectOfType<KestraLevel>();
  const KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  const float oneStar = config ? config->OneStarTime() : 0.0f;
  // A level without a one-star time has no span to place marks on: they sit at the bottom.
  auto share = [oneStar](float time) { return oneStar > 0.0f ? (oneStar - time) / oneStar : 0.0f; };
  // A share is the part of the one-star time still left at the given time: with 60 s for three
  // stars and 120 s for one, (120 - 60) / 120 = 0.5, or 150 on a bar 300 high. In hard mode the
  // one mark stands for the four-star time, at which the bar runs empty, hence 0.
  _threeStarsNormalized = (gameMode == kLevelTimerHard || !config) ? 0.0f : share(config->ThreeStarsTime());
  _twoStarsNormalized = config ? share(config->TwoStarsTime()) : 0.0f;
  const float barHeight = bar ? BarHeight(*bar) : 0.0f;
  // Marks must be added in the order they are lost, three-star first, since OnFrame takes them
  // from the front.
  PlaceMark(_threeStarsNormalized * barHeight);
  if (gameMode == kNormal) {
    PlaceMark(_twoStarsNormalized * barHeight);
    // The hidden one-star mark still counts in _levelStars; without it the deadlines would be one
    // star off.
    if (engine::SceneObject* oneStarMark = PlaceMark(0.0f)) oneStarMark->SetActive(false);
  }
  // Build can run more than once, but the listener must not be added twice. After a completed
  // level the flag is down, and a rebuild adds it again.
  if (!_listening) {
    EventManager::Instance()->AddEventListener<LevelEvent, &LevelTimer::OnLevelEvent>(this);
    _listening = true;
  }
}

engine::SceneObject* LevelTimer::PlaceMark(float height) {
  ::Vantor::Utils::Cache::CachablePrefab* prefab = _starPrefab.Get();
  engine::ui::Image* bar = _progressBar.Get();
  if (!prefab) return nullptr;
  auto* cache = ::Vantor::Utils::Cache::PrefabsCache::Instance();
  if (!cache) {
    engine::Log::Error("LevelTimer: no instance cache in this scene for the star marks");
    return nullptr;
  }
  engine::SceneObject* mark =
      cache->GetCachedInstanceForPrefab(prefab, bar ? &bar->GetSceneObject().GetTransform() : nullptr);
  if (!mark) return nullptr;
  _levelStars.emplace_back(mark);
  if (auto* rect = mark->GetComponent<engine::ui::RectTransform>()) rect->SetPivot({0.0f, 0.5f});
  mark->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
  return mark;
}

std::vector<engine::SceneObject*> LevelTimer::LevelStars() const {
  std::vector<engine::SceneObject*> marks;
  for (const auto& mark : _levelStars) {
    if (engine::SceneObject* object = mark.Get()) marks.push_back(object);
  }
  return marks;
}

void LevelTimer::OnFrame() {
  if (_levelStars.empty() || _levelOver) return;
  KestraLevel* level = KestraLevel::ExistingInstance();
  const KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  if (!config) return;
  const float t = level->CurrentLevelTime();
  const bool hard = gameMode == kLevelTimerHard;
  // The time after which no star is left to lose in this mode; the bar is empty from then on.
  const float span = hard ? config->FourStarsTime() : config->OneStarTime();
  // A span of zero or less (a hard level whose three-star time is 10 s or less) has no time left.
  const float timeLeft = span > 0.0f ? std::clamp(span - t, 0.0f, span) : 0.0f;
  const float leftShare = span > 0.0f ? timeLeft / span : 0.0f;
  if (engine::ui::Image* bar = _progressBar.Get()) bar->SetFillAmount(leftShare);
  if (engine::ui::RectTransform* marker = _particles.Get()) {
    // Runs from minus half to plus half of the parent's height: with a height of 200 and a quarter
    // of the time left, 0.75 * 200 - 100 = 50.
    marker->SetAnchoredPosition({0.0f, (1.0f - leftShare) * _parentHeight - 0.5f * _parentHeight});
  }

  // In normal mode the marks left pick the deadline: three mean the three-star time, two the
  // two-star time, one the one-star time. Hard mode has a single mark, so it is settled first.
  float deadline = config->OneStarTime();
  if (hard) {
    deadline = config->FourStarsTime();
  } else if (_levelStars.size() >= 3) {
    deadline = config->ThreeStarsTime();
  } else if (_levelStars.size() == 2) {
    deadline = config->TwoStarsTime();
  }
  // With a deadline of 90 s the warning starts once t passes 60; a deadline under 30 s warns from
  // the first frame. _warned keeps it from starting anew on the frames that follow.
  if (!_warned && t > deadline - kWarningTime) {
    _warned = true;
    _soundSource = engine::Ref<engine::AudioSource>(PlaySound(_timeIsUpSound));
    ++_warningsPlayed;
  }
  // At most one mark goes per frame, so if time has passed several deadlines, the marks go on
  // successive frames.
  if (t > deadline) {
    // This also clears _warned, which lets the next mark have its own warning.
    StopWarning();
    engine::Ref<engine::SceneObject> mark = _levelStars.front();
    _levelStars.pop_front();
    if (engine::SceneObject* object = mark.Get()) {
      if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play("Disappear");
    }
    PlaySound(_starOffSound);
    ++_starOffsPlayed;
  }
}

engine::AudioSource* LevelTimer::PlaySound(const AudioData* sound) {
  if (!sound) return nullptr;
  AudioManager* audio = AudioManager::Instance();
  return audio ? audio->PlaySound(nullptr, sound) : nullptr;
}

engine::AudioSource* LevelTimer::Warning() const {
  engine::AudioSource* source = _soundSource.Get();
  // A channel taken over by another sound fails the clip test, so Mute and UnMute do not touch
  // that sound.
  return source && _timeIsUpSound && source->Clip() == _timeIsUpSound->Sound() ? source : nullptr;
}

void LevelTimer::StopWarning() {
  // Warning() reads _soundSource, so the stop has to come before the reference is cleared.
  if (AudioManager* audio = AudioManager::ExistingInstance()) audio->StopSound(Warning());
  _soundSource = engine::Ref<engine::AudioSource>();
  _warned = false;
}

void LevelTimer::Mute() {
  if (engine::AudioSource* source = Warning()) source->SetMute(true);
}

void LevelTimer::UnMute() {
  if (engine::AudioSource* source = Warning()) source->SetMute(false);
}

// Reached from both the level's completion and the timer's destruction; the flag makes a second
// call do nothing.
void LevelTimer::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<LevelEvent, &LevelTimer::OnLevelEvent>(this);
}

void LevelTimer::OnLevelEvent(const LevelEvent& event) {
  if (event.EventSubtype() != LevelEventType::LevelComplete) return;
  // The run is scored: no warning starts again over the win window.
  _levelOver = true;
  StopListening();
  StopWarning();
}

void LevelTimer::OnDestroyed() {
  SceneSingleton::OnDestroyed();
  StopListening();
  StopWarning();
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::LevelTimer, "LevelTimer")

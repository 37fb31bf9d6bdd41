/*
 * Runs one play of a level from start-up to its score. Init prepares the profile, camera and pause
 * state, subscribes to trigger events and then starts the start and end triggers. From there
 * OnTriggerHandlerEvent drives the level: the start trigger's completion opens play, and the end
 * trigger's hands out the win resources, calculates the stars and tells the listeners. The level
 * owns both trigger handlers and stops them in OnDestroyed.
 */
#include "Game/Level/KestraLevel.h"

#include "Game/Level/AdvancedHighlight.h"

#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/LevelResultCalculator.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Common::Triggers::TriggerHandlerEvent;
using ::Vantor::Common::Triggers::TriggerHandlerEventType;
using FrameworkLevel = ::Vantor::Game::Level::Level;

engine::Callbacks<int> KestraLevel::LevelCompletedHandler;

void KestraLevel::Describe(engine::TypeDescription<KestraLevel>& d) { d.Base<FrameworkLevel>(); }

KestraLevel* KestraLevel::Instance() { return dynamic_cast<KestraLevel*>(FrameworkLevel::Instance()); }

KestraLevel* KestraLevel::ExistingInstance() {
  return dynamic_cast<KestraLevel*>(FrameworkLevel::ExistingInstance());
}

KestraLevelConfig* KestraLevel::GameConfig() const { return dynamic_cast<KestraLevelConfig*>(LevelConfig()); }

// A 1920 by 1080 screen has an aspect of about 1.78 and gets 5.4; 1024 by 768 has about 1.33 and
// gets 6.4; 960 by 640 is exactly 1.5 and keeps the authored size. The height test comes first to
// avoid dividing by zero.
float KestraLevel::FittedCameraSize(float width, float height, float authoredSize) {
  if (!(height > 0.0f)) return authoredSize;
  const float aspect = width / height;
  if (aspect > 1.5f) return 5.4f;
  if (aspect < 1.5f) return 6.4f;
  return authoredSize;
}

void KestraLevel::FitCamera() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  camera->SetOrthographicSize(FittedCameraSize(static_cast<float>(engine::Screen::Width()),
                                               static_cast<float>(engine::Screen::Height()),
                                               camera->OrthographicSize()));
}

void KestraLevel::Init() {
  // The level stores its result in the player's profile: whichever scene starts first fixes the
  // profiles directory.
  ::Profile::KestraPlayerProfile::Initialize();
  FrameworkLevel::Init();
  // Shines counted in a level that has ended must not hold back those of this one.
  AdvancedHighlight::ConcurrentGlows = 0;
  FitCamera();
  SetPaused(false);
  // Subscribed before either trigger starts, so a completion raised from within Start is still
  // heard.
  EventManager::Instance()->AddEventListener<TriggerHandlerEvent, &KestraLevel::OnTriggerHandlerEvent>(this);
  _listening = true;
  KestraLevelConfig* config = GameConfig();
  if (config && config->LevelStartTrigger()) {
    // Stored before Start, because OnTriggerHandlerEvent recognises the handler by comparing the
    // event's target with this pointer.
    _startTrigger = config->LevelStartTrigger()->GetHandler();
    _startTrigger->Start();
  } else {
    // Also the way in when the level's configuration is not a KestraLevelConfig.
    StartRoutine(StartAfterOneSecond());
  }
  if (config && config->LevelEndTrigger()) {
    _endTrigger = config->LevelEndTrigger()->GetHandler();
    _endTrigger->Start();
  } else {
    // Play can still open in such a level; what is missing is the win resources, the stars and the
    // LevelCompletedHandler call.
    engine::Log::Error("KestraLevel \"" + GetSceneObject().Name() +
                       "\": the level has no KestraLevelConfig with a levelEndTrigger, so it is never scored");
  }
}

engine::Routine KestraLevel::StartAfterOneSecond() {
  co_await engine::Seconds(1.0);
  _canStart = true;
  SetStarted(true);
}

void KestraLevel::OnDestroyed() {
  FrameworkLevel::OnDestroyed();
  // A level destroyed before Init got as far as subscribing has neither a subscription nor
  // handlers to stop.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<TriggerHandlerEvent, &KestraLevel::OnTriggerHandlerEvent>(this);
  }
  // Stopped after the unsubscribing, so nothing a handler raises while stopping comes back to this
  // level.
  if (_startTrigger) _startTrigger->Stop();
  if (_endTrigger) _endTrigger->Stop();
}

void KestraLevel::OnTriggerHandlerEvent(const TriggerHandlerEvent& event) {
  if (event.EventSubtype() != TriggerHandlerEventType::TriggerHandlerComplete) return;
  // The event names only its handler, so completions of handlers other than these two fall through
  // both tests.
  if (_startTrigger && event.Target() == _startTrigger.get()) {
    _canStart = true;
    SetStarted(true);
  }
  if (_endTrigger && event.Target() == _endTrigger.get()) {
    if (const KestraLevelConfig* config = GameConfig()) {
      // Handed out before the stars are calculated and the listeners called, so both find the
      // rewards already counted.
      for (const auto& reward : config->WinResources()) ModifyResourceCount(reward);
    }
    const int stars = LevelResultCalculator::CalculateStarsCount();
    // Set before the call below, so a listener that asks StarsCount gets the new result.
    _starsCount = stars;
    LevelCompletedHandler.Raise(stars);
  }
}

void KestraLevel::AddResources(const ::Vantor::Game::Resources::Resource* resource, float count) {
  ModifyResourceCount(::Vantor::Game::Resources::ResourceValue(resource, count));
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::KestraLevel, "KestraLevel")

/*
 * Opens a level's start prompt when a trigger completes and reports the click. OnFirstFrame finds
 * the configuration, takes a handler from its trigger and starts it; the handler's completion
 * event leads to Show; Click sends the start event and closes the window. Click and OnDestroyed
 * both stop the handler and the listening, so these steps have to bear being run twice.
 */
#include "Game/Main/StartButton.h"

#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Level/StartGameButtonEvent.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Triggers/BaseTrigger.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/content/Registration.h"

namespace Main {

using Vantor::Common::Events::EventManager;
using Vantor::Common::Triggers::TriggerHandlerEvent;
using Vantor::Common::Triggers::TriggerHandlerEventType;

void StartButton::Describe(engine::TypeDescription<StartButton>& d) {
  d.Base<Window>();
  d.Optional("config", &StartButton::config);
  d.Optional("isShowed", &StartButton::isShowed);
}

void StartButton::OnFirstFrame() {
  const Vantor::Game::Level::LevelConfig* chosen = config;
  if (chosen == nullptr) {
    if (const ::Level::KestraLevel* level = ::Level::KestraLevel::ExistingInstance()) chosen = level->GameConfig();
  }
  const auto* gameConfig = dynamic_cast<const ::Level::KestraLevelConfig*>(chosen);
  // The cast gives null for a null pointer too, so a missing configuration and one of another type
  // share this error.
  if (gameConfig == nullptr) {
    engine::Log::Error("StartButton on \"" + GetSceneObject().Name() + "\": the level has no game level configuration");
    return;
  }
  const Vantor::Common::Triggers::BaseTrigger* trigger = gameConfig->ShowClickToStartTrigger();
  if (trigger == nullptr) return;
  showWindowTrigger = trigger->GetHandler();
  // Listening begins before Start, so a completion sent while Start is still running is not
  // missed.
  EventManager::Instance()->AddEventListener<TriggerHandlerEvent, &StartButton::OnTriggerHandlerEvent>(this);
  _listening = true;
  showWindowTrigger->Start();
}

void StartButton::OnTriggerHandlerEvent(const TriggerHandlerEvent& event) {
  if (event.EventSubtype() != TriggerHandlerEventType::TriggerHandlerComplete) return;
  // The event manager is shared, so completions of other handlers can arrive here too; the address
  // tells this prompt's own apart.
  if (showWindowTrigger == nullptr || event.Target() != showWindowTrigger.get()) return;
  Show();
}

void StartButton::Click() {
  EventManager::Instance()->DispatchEvent(::Level::StartGameButtonEvent(::Level::StartGameButtonEventType::ClickToStart));
  if (showWindowTrigger) showWindowTrigger->Stop();
  StopListening();
  isShowed = true;
  Close();
}

void StartButton::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (EventManager* events = EventManager::ExistingInstance()) {
    events->RemoveEventListener<TriggerHandlerEvent, &StartButton::OnTriggerHandlerEvent>(this);
  }
}

void StartButton::OnDestroyed() {
  StopListening();
  if (showWindowTrigger) showWindowTrigger->Stop();
  Window::OnDestroyed();
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::StartButton, "StartButton")
ENGINE_REGISTER_METHOD(Main::StartButton, "Click", &Main::StartButton::Click)

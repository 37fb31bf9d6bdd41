/*
 * Turns scene switcher events into a loading bar: a start shows the screen, progress moves the
 * bar, and completion hands over to a timed routine that fills the rest and hides the screen. The
 * event handler and that routine share _fill, and _closing holds the routine so that a later event
 * can cancel it. Init has to subscribe to the event bus before any of this happens.
 */
#include "Game/Startup/Preloader.h"

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"

namespace Startup {

using Vantor::Common::Events::EventManager;
using Vantor::Common::SceneManagement::SceneSwitcherEvent;
using Vantor::Common::SceneManagement::SceneSwitcherEventType;

void Preloader::Describe(engine::TypeDescription<Preloader>& d) {
  d.Optional("progress", &Preloader::_progress);
  d.Optional("text", &Preloader::_text);
}

engine::Callbacks<>& Preloader::PreloaderCloseHandler() {
  static engine::Callbacks<> handler;
  return handler;
}

void Preloader::Init() {
  Profile::KestraPlayerProfile::Initialize();
  GetSceneObject().SetActive(false);
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddEventListener<SceneSwitcherEvent, &Preloader::OnSceneSwitcherEvent>(this);
    _listening = true;
  }
}

void Preloader::OnDestroyed() {
  // Asked before the base class's OnDestroyed runs; the answer decides below whether this object
  // does the final save.
  const bool wasInstance = IsInstance(*this);
  ApplicationSingleton<Preloader>::OnDestroyed();
  if (_listening) {
    if (EventManager* bus = EventManager::ExistingInstance()) {
      bus->RemoveEventListener<SceneSwitcherEvent, &Preloader::OnSceneSwitcherEvent>(this);
    }
    _listening = false;
  }
  // The preloader goes only when the application ends: the store's final save runs here at the
  // latest, whatever order the remaining objects are destroyed in.
  if (!wasInstance) return;
  if (auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance()) store->SaveAtExit();
}

bool Preloader::Shown() const { return GetSceneObject().ActiveSelf(); }

bool Preloader::Visible() {
  const Preloader* preloader = ExistingInstance();
  return preloader != nullptr && preloader->Shown();
}

// _fill is kept even when no bar image is bound, because Close loops on it and must still come to
// an end.
void Preloader::SetFill(float fill) {
  _fill = fill;
  if (engine::ui::Image* bar = _progress.Get()) bar->SetFillAmount(fill);
}

void Preloader::OnSceneSwitcherEvent(const SceneSwitcherEvent& event) {
  switch (event.EventSubtype()) {
    case SceneSwitcherEventType::SceneSwitchingStarted:
      // A closing left over from the previous switch would go on raising the bar and hide the
      // screen in the middle of this one.
      StopRoutine(_closing);
      SetFill(0.0f);
      GetSceneObject().SetActive(true);
      break;
    case SceneSwitcherEventType::SceneSwitchingProgress:
      if (event.Progress() > _fill) SetFill(event.Progress() * LoadingShare);
      break;
    case SceneSwitcherEventType::SceneSwitchingComplete:
      if (Shown()) {
        StopRoutine(_closing);
        _closing = StartRoutine(Close());
      }
      break;
  }
}

engine::Routine Preloader::Close() {
  SetFill(LoadingShare);
  // From 0.5, six steps reach 0.98, still below 1; the seventh gives 1.06 and ends the loop.
  while (_fill < 1.0f) {
    co_await engine::RealSeconds(ClosingInterval);
    SetFill(_fill + ClosingStep);
  }
  // Raised before the screen hides, so Visible() is still true when the handlers are called.
  PreloaderCloseHandler().Raise();
  if (engine::SceneObject* text = _text.Get()) text->SetActive(true);
  GetSceneObject().SetActive(false);
}

}  // namespace Startup

ENGINE_REGISTER_COMPONENT(Startup::Preloader, "Preloader")

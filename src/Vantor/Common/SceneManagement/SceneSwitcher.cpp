/*
 * Carries a scene switch from request to end. SwitchScene sets a static flag, announces the start
 * and hands the load to the LoadScene routine, which reports progress and then permits activation.
 * Success ends in OnActiveSceneChanged, subscribed in Init, and a failed load in FailSwitch; both
 * clear the flag, and until then further requests are dropped.
 */
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "engine/Log.h"
#include "engine/SceneLoadOperation.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/World.h"

namespace Vantor::Common::SceneManagement {

using Events::EventManager;

namespace {
constexpr float kProgressStep = 0.1f;
constexpr double kProgressInterval = 0.1;

struct SwitchState {
  long long world = 0;
  bool switching = false;
};

// Per run of the game: a new world starts with no switch under way.
SwitchState& Switching() {
  // The flag is read and written only through this function, so a changed world serial resets it
  // before use. Having no world counts as serial 0.
  static SwitchState state;
  engine::World* world = engine::World::Current();
  const long long serial = world ? world->Serial() : 0;
  if (state.world != serial) {
    state.world = serial;
    state.switching = false;
  }
  return state;
}

void Dispatch(SceneSwitcherEventType type, float progress) {
  if (EventManager* bus = EventManager::Instance()) bus->DispatchEvent(SceneSwitcherEvent(type, progress));
}
}  // namespace

bool SceneSwitcher::IsSwitching() { return Switching().switching; }
void SceneSwitcher::SetSwitching(bool switching) { Switching().switching = switching; }

engine::Callbacks<>& SceneSwitcher::StopAllSoundsHandler() {
  static engine::Callbacks<> handler;
  return handler;
}

void SceneSwitcher::Init() {
  engine::World& world = GetSceneObject().GetWorld();
  _subscribedWorld = world.Serial();
  _sceneChangedKey = world.ActiveSceneChanged().Add([this](const std::string& name) { OnActiveSceneChanged(name); });
}

void SceneSwitcher::OnDestroyed() {
  ApplicationSingleton<SceneSwitcher>::OnDestroyed();
  engine::World* world = engine::World::Current();
  // The key belongs to the world subscribed to in Init. If that world is gone or replaced, the key
  // is just forgotten, as it means nothing to another world.
  if (_sceneChangedKey != 0 && world && world->Serial() == _subscribedWorld) world->ActiveSceneChanged().Remove(_sceneChangedKey);
  _sceneChangedKey = 0;
}

void SceneSwitcher::SwitchScene(const std::string& requested) {
  const std::string sceneName = requested.empty() ? _lastSceneName : requested;
  if (sceneName.empty()) return;
  if (IsSwitching()) {
    engine::Log::Message("SwitchScene(\"" + sceneName + "\") ignored: a scene switch is under way");
    return;
  }
  engine::World& world = GetSceneObject().GetWorld();
  // Set before the dispatch, so a listener that asks for another switch during it is ignored.
  SetSwitching(true);
  Dispatch(SceneSwitcherEventType::SceneSwitchingStarted, 0.0f);
  // Saved for FailSwitch. With A as the last scene and B active, a switch to C stores A here and
  // makes B the last scene; a failure puts A back.
  _lastSceneNameBefore = _lastSceneName;
  const std::string activeName = world.ActiveScene().Name();
  if (sceneName != activeName) _lastSceneName = activeName;
  engine::Time::SetTimeScale(1.0f);
  StopAllSoundsHandler().Raise();
  StartRoutine(LoadScene(world.LoadSceneAsync(sceneName)));
}

engine::Routine SceneSwitcher::LoadScene(std::shared_ptr<engine::SceneLoadOperation> operation) {
  operation->SetAllowSceneActivation(false);
  while (!operation->Failed() && operation->Progress() < engine::SceneLoadOperation::LoadedProgress) {
    // A load at 0.5 is reported as 0.6.
    Dispatch(SceneSwitcherEventType::SceneSwitchingProgress, operation->Progress() + kProgressStep);
    co_await engine::RealSeconds(kProgressInterval);
  }
  // The loop ends on failure as well as on a finished load, so the two are told apart here.
  if (operation->Failed()) {
    FailSwitch(operation->SceneName(), operation->Error());
    co_return;
  }
  // The flag stays set: the switch is over only when OnActiveSceneChanged runs.
  operation->SetAllowSceneActivation(true);
}

void SceneSwitcher::FailSwitch(const std::string& sceneName, const std::string& why) {
  engine::Log::Error("Cannot switch to the scene \"" + sceneName + "\": " + why);
  _lastSceneName = _lastSceneNameBefore;
  Dispatch(SceneSwitcherEventType::SceneSwitchingComplete, 1.0f);
  // Cleared after the dispatch, so a listener that calls SwitchScene while handling the completion
  // is still refused.
  SetSwitching(false);
}

void SceneSwitcher::OnActiveSceneChanged(const std::string&) {
  StopAllSoundsHandler().Raise();
  if (EventManager* bus = EventManager::ExistingInstance()) {
    bus->DispatchEvent(SceneSwitcherEvent(SceneSwitcherEventType::SceneSwitchingComplete, 1.0f));
  }
  SetSwitching(false);
}

}  // namespace Vantor::Common::SceneManagement

/*
 * Decides when to ask the player for a rating and records the answer. The first prompt comes from
 * FirstTimeCheck once the level LevelName is complete. After that, OnLevelUnlock counts unlocked
 * levels and PeriodicCheck, run on creation, prompts again when the count reaches PERIOD. A
 * successful Rate stops both. The progress lives in the profile's resource counts, so it belongs
 * to the player and not to this component.
 */
#include "Game/Main/RateUsWindow.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Main/IAnalyticsService.h"
#include "Game/Main/StorePage.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "Vantor/Common/Events/EventManager.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/ui/Canvas.h"

namespace Main {

using Profile::KestraPlayerProfile;
using Profile::ProfileLocation;
using Vantor::Common::Events::EventManager;

namespace {
// The count is cut to a whole number and must equal 1: 1.0 is set, while 0 and 2 are not.
bool FlagSet(const KestraPlayerProfile& player, std::string_view key) {
  return static_cast<int>(player.GetPersistentResourceCount(key)) == 1;
}
}  // namespace

void RateUsWindow::Describe(engine::TypeDescription<RateUsWindow>& d) {
  d.Optional("window", &RateUsWindow::window);
  d.Optional("showedAfter7", &RateUsWindow::showedAfter7);
  d.Optional("rateEvent", &RateUsWindow::rateEvent);
  d.Optional("androidUrl", &RateUsWindow::androidUrl);
  d.Optional("iOSUrl", &RateUsWindow::iOSUrl);
  d.Optional("desktopUrl", &RateUsWindow::desktopUrl);
}

// macOS shares the iOS address, and platforms without a case of their own use desktopUrl. The
// reference points into this component and must not outlive it.
const std::string& RateUsWindow::StoreAddress() const {
  switch (ProfileLocation::Current()) {
    case ProfileLocation::Platform::Android:
      return androidUrl;
    case ProfileLocation::Platform::IOS:
    case ProfileLocation::Platform::MacOS:
      return iOSUrl;
    default:
      return desktopUrl;
  }
}

// PeriodicCheck needs the first-prompt flag set, while FirstTimeCheck, which follows at the end of
// the first frame, needs it clear. For the same player, a start of the scene therefore leads to at
// most one prompt.
void RateUsWindow::OnCreated() {
  EventManager::Instance()->AddEventListener<Map::LevelUnlockEvent, &RateUsWindow::OnLevelUnlock>(this);
  _listening = true;
  PeriodicCheck();
}

void RateUsWindow::OnFirstFrame() { StartRoutine(Prepare()); }

engine::Routine RateUsWindow::Prepare() {
  // Rate uses these two copies and falls back to the described fields when it is called before
  // they are filled.
  _eventId = rateEvent;
  _address = StoreAddress();
  co_await engine::EndOfFrame();
  FirstTimeCheck();
}

void RateUsWindow::OnDestroyed() {
  // Keeps removal paired with registration: a component whose OnCreated never ran has nothing to
  // remove.
  if (!_listening) return;
  _listening = false;
  // The event manager may already be gone when the scene is torn down, so a null here is normal.
  if (EventManager* events = EventManager::ExistingInstance()) {
    events->RemoveEventListener<Map::LevelUnlockEvent, &RateUsWindow::OnLevelUnlock>(this);
  }
}

void RateUsWindow::PeriodicCheck() {
  KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (player == nullptr || !FlagSet(*player, ShowedAfter7Key) || FlagSet(*player, RatedKey)) return;
  const float passed = player->GetPersistentResourceCount(PassLevelsKey);
  engine::Log::Message("RateUsWindow: " + std::to_string(static_cast<int>(passed)) + " levels passed");
  // Reaching PERIOD exactly is enough; one level fewer waits for a later start.
  if (passed >= static_cast<float>(PERIOD)) {
    // Reset before showing, so a player who closes the prompt without rating must unlock another
    // PERIOD levels before it returns.
    player->SavePersistentResourceCount(PassLevelsKey, 0.0f);
    Show();
  }
}

// Called at the start and again after each unlock. The flag it sets makes later calls return
// early, so a player gets this prompt once.
void RateUsWindow::FirstTimeCheck() {
  KestraPlayerProfile* player = ::Level::ActivePlayer();
  if (player == nullptr || FlagSet(*player, ShowedAfter7Key)) return;
  const Profile::LevelResult& result = player->GetLevelResult(LevelName);
  engine::Log::Message("RateUsWindow: " + result.LevelName() + (result.Complete() ? " complete" : " not complete"));
  if (!result.Complete()) return;
  // Counting for the next prompt starts from zero at this moment.
  player->SavePersistentResourceCount(PassLevelsKey, 0.0f);
  player->SavePersistentResourceCount(ShowedAfter7Key, 1.0f);
  showedAfter7 = true;
  Show();
}

void RateUsWindow::OnLevelUnlock(const Map::LevelUnlockEvent&) {
  // After the first prompt, unlocked levels count towards the next one (shown when the map starts
  // again past PERIOD of them) until the player rates.
  if (KestraPlayerProfile* player = ::Level::ActivePlayer();
      player && FlagSet(*player, ShowedAfter7Key) && !FlagSet(*player, RatedKey)) {
    player->SavePersistentResourceCount(PassLevelsKey, player->GetPersistentResourceCount(PassLevelsKey) + 1.0f);
  }
  // Comes after the counting on purpose: an unlock that triggers the first prompt finds the flag
  // still clear above and is not counted towards the second.
  FirstTimeCheck();
}

// Reads the object's own active flag. Hide only disables the canvas, so a hidden prompt still
// counts as shown.
bool RateUsWindow::IsShown() const {
  const engine::SceneObject* shown = window.Get();
  return shown != nullptr && shown->ActiveSelf();
}

void RateUsWindow::Show() {
  if (engine::SceneObject* shown = window.Get()) shown->SetActive(true);
}

// The rating is recorded and the event sent only when the page opened, but the prompt closes
// either way.
void RateUsWindow::Rate() {
  const std::string& address = _address.empty() ? StoreAddress() : _address;
  // A page that could not be opened was not rated: the prompt comes again.
  if (StorePage::Open(address)) {
    // This flag ends both the counting in OnLevelUnlock and the prompts of PeriodicCheck.
    if (KestraPlayerProfile* player = ::Level::ActivePlayer()) player->SavePersistentResourceCount(RatedKey, 1.0f);
    Analytics::Service().SendEvent(_eventId.empty() ? rateEvent : _eventId);
  }
  Close();
}

void RateUsWindow::Close() {
  if (engine::SceneObject* shown = window.Get()) shown->SetActive(false);
}

// Looks for a canvas on this object first and only then below the window object; with neither,
// nothing happens.
void RateUsWindow::SetCanvasEnabled(bool enabled) {
  engine::ui::Canvas* canvas = GetSceneObject().GetComponent<engine::ui::Canvas>();
  if (canvas == nullptr && window.Get()) canvas = window.Get()->GetComponentInChildren<engine::ui::Canvas>(true);
  if (canvas != nullptr) canvas->SetEnabled(enabled);
}

// Unlike Close and Show, this pair leaves the window's active state alone, so UnHide brings back
// an open prompt and does not open a closed one.
void RateUsWindow::Hide() { SetCanvasEnabled(false); }
void RateUsWindow::UnHide() { SetCanvasEnabled(true); }

}  // namespace Main

// Buttons and other scene objects reach these methods by the registered strings, which must stay
// in step with the scene data.
ENGINE_REGISTER_COMPONENT(Main::RateUsWindow, "RateUsWindow")
ENGINE_REGISTER_METHOD(Main::RateUsWindow, "Show", &Main::RateUsWindow::Show)
ENGINE_REGISTER_METHOD(Main::RateUsWindow, "Rate", &Main::RateUsWindow::Rate)
ENGINE_REGISTER_METHOD(Main::RateUsWindow, "Close", &Main::RateUsWindow::Close)
ENGINE_REGISTER_METHOD(Main::RateUsWindow, "Hide", &Main::RateUsWindow::Hide)
ENGINE_REGISTER_METHOD(Main::RateUsWindow, "UnHide", &Main::RateUsWindow::UnHide)

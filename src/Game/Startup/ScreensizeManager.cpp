/*
 * Guards the profiles directory with a single-instance lock and sizes the game window. The lock
 * and the aspect ratios live in function-local statics, so the static methods work without a
 * component. Init starts the profile store and, unless another instance holds the lock, a routine
 * that applies the window mode and moves on to the splash scene. The profiles directory has to be
 * fixed before the lock is tried, and a busy lock is passed on to the store as its locked-out
 * flag.
 */
#include "Game/Startup/ScreensizeManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/Registration.h"
#include "engine/render/Screen.h"

namespace Startup {

namespace fs = std::filesystem;
using Vantor::Common::Profiles::ProfileManager;

namespace {
constexpr double kScreenCheckDelay = 0.1;

// The state counts only for the directory stored beside it; when the profiles path changes, the
// lock is tried anew.
struct LockStatics {
  std::optional<engine::Files::Lock> lock;
  fs::path directory;
  ScreensizeManager::LockState state = ScreensizeManager::LockState::NotTried;
  std::function<void()> quit;
};
LockStatics& Lock() {
  static LockStatics statics;
  return statics;
}

// Both ratios stay at 4:3 until ApplyScreenSize first runs.
struct ScreenStatics {
  bool windowedOverride = false;
  float factAspectRatio = ScreensizeManager::MinAspectRatio;
  float targetAspectRatio = ScreensizeManager::MinAspectRatio;
};
ScreenStatics& ScreenState() {
  static ScreenStatics statics;
  return statics;
}

// An action given to SetQuitAction replaces the world's quit request altogether; with neither an
// action nor a running world, nothing happens.
void QuitAsSecondInstance() {
  if (Lock().quit) {
    Lock().quit();
    return;
  }
  if (engine::World* world = engine::World::Current()) world->RequestQuit(ScreensizeManager::AnotherInstanceExitStatus);
}
}  // namespace

void ScreensizeManager::Describe(engine::TypeDescription<ScreensizeManager>&) {}

bool ScreensizeManager::EnsureSingleInstance() {
  LockStatics& statics = Lock();
  const fs::path& directory = ProfileManager::ProfilesPath();
  // A lock already held is kept, since letting go and taking it again would leave a gap for
  // another process.
  if (statics.state == LockState::Taken && statics.directory == directory && statics.lock && statics.lock->Taken()) return true;
  // A directory that could not be locked is not tried again, so its message is not repeated on
  // each call.
  if (statics.state == LockState::Unavailable && statics.directory == directory) return true;
  // Read before the state is overwritten. A busy lock is tried again on each call and can succeed
  // once the other instance has ended; this flag only stops the log entry and the quit from
  // repeating.
  const bool toldBefore = statics.state == LockState::HeldByAnotherInstance && statics.directory == directory;
  // The old lock goes before the new one is tried, so at most one is held. The locked-out flag is
  // cleared too and set again only if the new lock is busy.
  statics.lock.reset();
  statics.directory = directory;
  ProfileManager::SetLockedOut(false);
  if (directory.empty()) {
    statics.state = LockState::Unavailable;
    engine::Log::Warning("No profiles directory: the game runs without the single-instance lock");
    return true;
  }
  if (auto created = engine::Files::CreateDirectories(directory); !created) {
    statics.state = LockState::Unavailable;
    engine::Log::Error(created.error + "; the game runs without the single-instance lock");
    return true;
  }
  engine::Files::Lock lock(directory / std::string(LockFileName));
  if (lock.Taken()) {
    // Moved into the statics so that the lock outlives this call.
    statics.lock.emplace(std::move(lock));
    statics.state = LockState::Taken;
    return true;
  }
  if (lock.Busy()) {
    statics.state = LockState::HeldByAnotherInstance;
    ProfileManager::SetLockedOut(true);
    // Every start-up step that needs the store asks again; the news is told and acted on once.
    if (toldBefore) return false;
    engine::Log::Error("Another instance of the game is running (" + lock.Error() + "); this one quits");
    QuitAsSecondInstance();
    return false;
  }
  statics.state = LockState::Unavailable;
  engine::Log::Error(lock.Error() + "; the game runs without the single-instance lock");
  return true;
}

ScreensizeManager::LockState ScreensizeManager::InstanceLockState() { return Lock().state; }

// Forgets the directory as well, so the next EnsureSingleInstance starts from scratch.
void ScreensizeManager::ReleaseInstanceLock() {
  LockStatics& statics = Lock();
  statics.lock.reset();
  statics.directory.clear();
  statics.state = LockState::NotTried;
  ProfileManager::SetLockedOut(false);
}

void ScreensizeManager::SetQuitAction(std::function<void()> action) { Lock().quit = std::move(action); }

void ScreensizeManager::SetWindowedOverride(bool windowed) { ScreenState().windowedOverride = windowed; }
bool ScreensizeManager::WindowedOverride() { return ScreenState().windowedOverride; }
float ScreensizeManager::FactAspectRatio() { return ScreenState().factAspectRatio; }
float ScreensizeManager::TargetAspectRatio() { return ScreenState().targetAspectRatio; }

// In a window, a 1920x1080 display gives min(768, 880) = 768 high and 16/9 x 768 = 1365 wide, the
// fraction cut off. A 2560x1080 display has a ratio of about 2.37, which is held to 16:9 and gives
// the same window.
ScreensizeManager::WindowMode ScreensizeManager::ComputeWindowMode(bool fullscreen, int displayWidth, int displayHeight) {
  WindowMode mode;
  mode.fullscreen = fullscreen;
  // A display that reports no size keeps the initial 4:3.
  const bool known = displayWidth > 0 && displayHeight > 0;
  mode.factAspectRatio = known ? static_cast<float>(displayWidth) / static_cast<float>(displayHeight) : MinAspectRatio;
  mode.targetAspectRatio = std::clamp(mode.factAspectRatio, MinAspectRatio, MaxAspectRatio);
  if (fullscreen) return mode;
  int height = std::min(MaxWindowHeight, displayHeight - DisplayMargin);
  // On a display no higher than the margin the window takes the display's height; never 0 or less.
  if (height <= 0) height = known ? std::min(MaxWindowHeight, displayHeight) : MaxWindowHeight;
  mode.height = std::max(1, height);
  // In a window both ratios describe the window; the display's own ratio is reported only in full
  // screen.
  mode.factAspectRatio = mode.targetAspectRatio;
  mode.width = std::max(1, static_cast<int>(mode.targetAspectRatio * static_cast<float>(mode.height)));
  return mode;
}

void ScreensizeManager::Init() {
  // Fixes the profiles directory, takes the lock there and only then opens the store.
  Profile::KestraPlayerProfile::Initialize();
  // The store was not opened and this instance has been told to quit, so it leaves the title,
  // window and scene alone.
  if (InstanceLockState() == LockState::HeldByAnotherInstance) return;
  SetWindowTitle(std::string(Profile::ProfileLocation::ProductFolder()));
  StartRoutine(ScreenCheck(true));
}

void ScreensizeManager::OnDestroyed() {
  const bool wasInstance = IsInstance(*this);
  ApplicationSingleton<ScreensizeManager>::OnDestroyed();
  // Destroying a duplicate must not drop the lock the real instance relies on. When another
  // process holds the lock nothing is released, because ReleaseInstanceLock would also clear the
  // store's locked-out flag.
  if (wasInstance && InstanceLockState() == LockState::Taken) ReleaseInstanceLock();
}

void ScreensizeManager::CheckScreenSize() { StartRoutine(ScreenCheck(false)); }

void ScreensizeManager::SetWindowTitle(const std::string& title) {
  windowName = title;
  engine::Screen::SetWindowTitle(title);
}

void ScreensizeManager::ApplyScreenSize() {
  // Full screen is the default without a store or an active profile. The override is checked last,
  // so it beats the profile.
  bool fullscreen = true;
  if (ProfileManager* store = ProfileManager::ExistingInstance()) {
    if (const auto* player = store->GetActiveProfile<Profile::KestraPlayerProfile>()) fullscreen = player->Fullscreen();
  }
  if (WindowedOverride()) fullscreen = false;
  const WindowMode mode = ComputeWindowMode(fullscreen, engine::Screen::DisplayWidth(), engine::Screen::DisplayHeight());
  ScreenState().factAspectRatio = mode.factAspectRatio;
  ScreenState().targetAspectRatio = mode.targetAspectRatio;
  // Full screen leaves windowWidth and windowHeight at their last windowed values, or 0 if there
  // were none.
  if (mode.fullscreen) {
    engine::Screen::SetFullscreen(true);
    return;
  }
  windowWidth = mode.width;
  windowHeight = mode.height;
  engine::Screen::SetFullscreen(false);
  engine::Screen::SetResolution(windowWidth, windowHeight, false);
}

// Shared by start-up and CheckScreenSize; only the start-up call passes true and may go on to
// change the scene.
engine::Routine ScreensizeManager::ScreenCheck(bool switchToSplash) {
  ApplyScreenSize();
  co_await engine::RealSeconds(kScreenCheckDelay);
  if (!switchToSplash) co_return;
  engine::World& world = GetSceneObject().GetWorld();
  if (world.ActiveScene().Name() == SplashScene) co_return;
  if (auto* switcher = Vantor::Common::SceneManagement::SceneSwitcher::Instance()) switcher->SwitchScene(std::string(SplashScene));
}

}  // namespace Startup

ENGINE_REGISTER_COMPONENT(Startup::ScreensizeManager, "ScreensizeManager")

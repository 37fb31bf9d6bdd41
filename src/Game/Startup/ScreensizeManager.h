#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Vantor/Utils/Singleton/ApplicationSingleton.h"
#include "engine/Routine.h"
#include "engine/content/TypeDescription.h"

namespace Startup {

// The window and the single running instance.
//
// The single-instance lock: an exclusive lock (flock) on "unique.tmp" in the profiles directory,
// taken right after the profiles directory is fixed and before anything reads or writes the
// profile store (KestraPlayerProfile::Initialize takes it), and held until the application ends.
// The file is never truncated or deleted. Only a lock held by another process means another
// instance is running: this one says so and quits at once, leaving the profiles untouched (the
// store is locked out, so there is no final save either). Any other failure (permissions, a
// missing disk) is logged and the game runs without the lock.
//
// The window: full screen (a full-screen window) when the profile asks for it, else a window
// min(768, display height - 200) high, never less than 1, whose width follows the display's aspect
// ratio held to 4:3 ... 16:9.
//
// An application singleton, on an object of the first scene. When created it takes the lock,
// starts the profile store, titles the window with the product's name and applies the window mode;
// then it switches to "Splash" unless that is already the scene.
class ScreensizeManager : public Vantor::Utils::Singleton::ApplicationSingleton<ScreensizeManager> {
 public:
  static constexpr std::string_view LockFileName = "unique.tmp";
  static constexpr std::string_view SplashScene = "Splash";
  static constexpr float MinAspectRatio = 4.0f / 3.0f;
  static constexpr float MaxAspectRatio = 16.0f / 9.0f;
  static constexpr int MaxWindowHeight = 768;
  static constexpr int DisplayMargin = 200;
  // The exit status of an instance that quits because another one runs.
  static constexpr int AnotherInstanceExitStatus = 3;

  enum class LockState { NotTried, Taken, HeldByAnotherInstance, Unavailable };

  // No authored fields: {"type": "ScreensizeManager"}.
  static void Describe(engine::TypeDescription<ScreensizeManager>& d);

  // Takes the lock in the profiles directory now fixed (ProfileManager::ProfilesPath()), creating
  // the directory when needed. Taking it again in the same directory keeps it; another directory
  // takes a new lock there. False only when another instance holds the lock: the store is then
  // locked out and the quit action has run.
  static bool EnsureSingleInstance();
  static LockState InstanceLockState();
  // Lets the lock go (the application's end; tests).
  static void ReleaseInstanceLock();
  // What an instance that finds another one running does: by default it asks the running world
  // to stop with AnotherInstanceExitStatus. Empty restores the default.
  static void SetQuitAction(std::function<void()> action);

  // Keeps the window for this run whatever the profile says (`kestra --windowed`).
  static void SetWindowedOverride(bool windowed);
  static bool WindowedOverride();

  static float FactAspectRatio();
  static float TargetAspectRatio();

  // The window mode for a display of that size.
  struct WindowMode {
    bool fullscreen = false;
    float factAspectRatio = MinAspectRatio;
    float targetAspectRatio = MinAspectRatio;
    int width = 0;   // windowed only
    int height = 0;  // windowed only
  };
  static WindowMode ComputeWindowMode(bool fullscreen, int displayWidth, int displayHeight);

  void Init() override;
  void OnDestroyed() override;

  // Applies the window mode of the active profile again.
  void CheckScreenSize();
  // The desktop window's title.
  void SetWindowTitle(const std::string& title);

  int windowWidth = 0;
  int windowHeight = 0;
  std::string windowName;

 private:
  void ApplyScreenSize();
  engine::Routine ScreenCheck(bool switchToSplash);
};

}  // namespace Startup

#include "Vantor/Game/Level/LevelPlatform.h"

namespace Vantor::Game::Level {
namespace {
struct Hooks {
  LevelPlatform::ScreenToWorld screenToWorld;
  LevelPlatform::PointerTakenByUi pointerTakenByUi;
  LevelPlatform::SoundPause soundPause;
  LevelPlatform::MainCamera mainCamera;
};

Hooks& Installed() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

engine::Vector2 LevelPlatform::ScreenToWorldPoint(engine::Vector2 screen) {
  if (Installed().screenToWorld) return Installed().screenToWorld(screen);
  return {(screen.x - DefaultScreenWidth * 0.5f) / DefaultPixelsPerUnit,
          (screen.y - DefaultScreenHeight * 0.5f) / DefaultPixelsPerUnit};
}

bool LevelPlatform::IsPointerTakenByUi() { return Installed().pointerTakenByUi && Installed().pointerTakenByUi(); }

void LevelPlatform::PauseSound(bool paused) {
  if (Installed().soundPause) Installed().soundPause(paused);
}

ILevelCamera* LevelPlatform::GetMainCamera() { return Installed().mainCamera ? Installed().mainCamera() : nullptr; }

void LevelPlatform::SetScreenToWorld(ScreenToWorld mapping) { Installed().screenToWorld = std::move(mapping); }
void LevelPlatform::SetPointerTakenByUi(PointerTakenByUi query) { Installed().pointerTakenByUi = std::move(query); }
void LevelPlatform::SetSoundPause(SoundPause pause) { Installed().soundPause = std::move(pause); }
void LevelPlatform::SetMainCamera(MainCamera camera) { Installed().mainCamera = std::move(camera); }
void LevelPlatform::Reset() { Installed() = Hooks(); }

}  // namespace Vantor::Game::Level

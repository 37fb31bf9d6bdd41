/*
 * Answers the level's questions about camera, pointer and sound by first trying an installed hook
 * and then falling back on the engine. The hooks sit in one shared object that the setters fill,
 * the queries read on each call and Reset empties, so a hook stays in force for all later callers
 * until replaced or reset. The screen-to-world hook also decides the in-view test, which has no
 * hook of its own. The engine's camera is handed out through a single adapter, aimed afresh on
 * each request.
 */
#include "Vantor/Game/Level/LevelPlatform.h"

#include "Vantor/Game/Level/ILevelCamera.h"
#include "engine/Ref.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Vantor::Game::Level {
namespace {
// The engine's main camera as the level moves it.
class EngineLevelCamera final : public ILevelCamera {
 public:
  // With no camera behind it the adapter reports size 0, aspect 1 and the zero position, and moves
  // nothing.
  float OrthographicSize() const override { return _camera ? _camera->OrthographicSize() : 0.0f; }
  float Aspect() const override { return _camera ? _camera->Aspect() : 1.0f; }
  engine::Vector3 Position() const override {
    return _camera ? _camera->GetTransform().Position() : engine::Vector3{};
  }
  void SetPosition(engine::Vector3 position) override {
    if (_camera) _camera->GetTransform().SetPosition(position);
  }
  // Re-aims this one adapter and returns it, or null when there is no camera. A pointer kept from
  // an earlier call is the same object, so it follows the new camera too.
  ILevelCamera* For(engine::Camera* camera) {
    _camera = engine::Ref<engine::Camera>(camera);
    return camera ? this : nullptr;
  }

 private:
  engine::Ref<engine::Camera> _camera;
};

struct Hooks {
  LevelPlatform::ScreenToWorld screenToWorld;
  LevelPlatform::PointerTakenByUi pointerTakenByUi;
  LevelPlatform::SoundPause soundPause;
  LevelPlatform::MainCamera mainCamera;
};

// The static is built on the first call, so a setter may run before this file's other statics
// would be ready.
Hooks& Installed() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

engine::Vector2 LevelPlatform::ScreenToWorldPoint(engine::Vector2 screen) {
  if (Installed().screenToWorld) return Installed().screenToWorld(screen);
  // The scene's main camera when it has one; else a fixed view.
  if (engine::Camera* camera = engine::Camera::Main()) return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
  // The scale is 1080 / (2 * 5.4) = 100 pixels per unit, so screen (1160, 640) gives ((1160 - 960)
  // / 100, (640 - 540) / 100) = (2, 1).
  return {(screen.x - DefaultScreenWidth * 0.5f) / DefaultPixelsPerUnit,
          (screen.y - DefaultScreenHeight * 0.5f) / DefaultPixelsPerUnit};
}

bool LevelPlatform::IsScreenPointInView(engine::Vector2 screen) {
  if (Installed().screenToWorld) return true;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return true;
  const engine::Rect view = camera->PixelRect();
  // The left and bottom edges count as inside and the far edges do not: with x 240 and width 1440,
  // pixel 240 is in view and 1680 is not.
  return screen.x >= view.x && screen.x < view.x + view.width && screen.y >= view.y && screen.y < view.y + view.height;
}

bool LevelPlatform::IsPointerTakenByUi() {
  if (Installed().pointerTakenByUi) return Installed().pointerTakenByUi();
  return engine::ui::EventSystem::PointerTakenThisFrame();
}

void LevelPlatform::PauseSound(bool paused) {
  if (Installed().soundPause) {
    Installed().soundPause(paused);
    return;
  }
  engine::AudioListener::SetPause(paused);
}

ILevelCamera* LevelPlatform::GetMainCamera() {
  if (Installed().mainCamera) return Installed().mainCamera();
  static EngineLevelCamera camera;
  return camera.For(engine::Camera::Main());
}

// Installing an empty function brings the default back, since each query tests its hook before
// calling it.
void LevelPlatform::SetScreenToWorld(ScreenToWorld mapping) { Installed().screenToWorld = std::move(mapping); }
void LevelPlatform::SetPointerTakenByUi(PointerTakenByUi query) { Installed().pointerTakenByUi = std::move(query); }
void LevelPlatform::SetSoundPause(SoundPause pause) { Installed().soundPause = std::move(pause); }
void LevelPlatform::SetMainCamera(MainCamera camera) { Installed().mainCamera = std::move(camera); }
void LevelPlatform::Reset() { Installed() = Hooks(); }

}  // namespace Vantor::Game::Level

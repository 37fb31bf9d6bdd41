#pragma once

#include <functional>

#include "engine/Vector2.h"

namespace Vantor::Game::Level {

class ILevelCamera;

// What the level asks of the platform: the camera's mapping from screen pixels to the world,
// whether the UI has taken the pointer, the global sound pause and the main camera. By default
// these are the engine's main camera (or, without one, a fixed 1920×1080 view of orthographic
// half-height 5.4 centred on the origin), the UI event system, the audio listener's pause and the
// main camera; tests and special screens may install their own.
class LevelPlatform {
 public:
  using ScreenToWorld = std::function<engine::Vector2(engine::Vector2 screen)>;
  using PointerTakenByUi = std::function<bool()>;
  using SoundPause = std::function<void(bool paused)>;
  using MainCamera = std::function<ILevelCamera*()>;

  static engine::Vector2 ScreenToWorldPoint(engine::Vector2 screen);
  static bool IsPointerTakenByUi();
  // Whether a screen point lies in the level's picture: a point in the bars around a boxed picture
  // shows no part of the level. Always true under an installed mapping or without a main camera.
  static bool IsScreenPointInView(engine::Vector2 screen);
  static void PauseSound(bool paused);
  static ILevelCamera* GetMainCamera();

  static void SetScreenToWorld(ScreenToWorld mapping);
  static void SetPointerTakenByUi(PointerTakenByUi query);
  static void SetSoundPause(SoundPause pause);
  static void SetMainCamera(MainCamera camera);
  // Back to the defaults (tests).
  static void Reset();

  // The default view: pixels per world unit and the screen's centre.
  static constexpr float DefaultPixelsPerUnit = 1080.0f / (2.0f * 5.4f);
  static constexpr float DefaultScreenWidth = 1920.0f;
  static constexpr float DefaultScreenHeight = 1080.0f;
};

}  // namespace Vantor::Game::Level

#pragma once

namespace engine {

// The clocks of the running world. Game time is scaled by the time scale; at scale 0 OnFrame still
// runs with a frame time of 0 while scaled waits, fixed steps, animators and scaled tweens freeze.
class Time {
 public:
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Scaled frame time (inside a fixed step: the fixed-step length).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // The scaled game clock, in seconds since the world started.
  static double GameTime();
  static double RealTime();
  static float FixedDeltaTime();
  static long long FrameCount();
  static long long FixedStepCount();
};

// The state behind Time, one per world.
struct TimeState {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double gameTime = 0.0;
  double realTime = 0.0;
  float fixedDeltaTime = 0.02f;
  double fixedAccumulator = 0.0;
  long long frameCount = 0;
  long long fixedStepCount = 0;
  bool inFixedStep = false;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall does not fast-forward the game
};

}  // namespace engine

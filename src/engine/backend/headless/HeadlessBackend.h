#pragma once

#include <functional>

#include "engine/Backend.h"
#include "engine/backend/headless/InputScript.h"

namespace engine {

// Runs without a window: a fixed frame time (default 1/60 s) so that a run is reproducible, and
// input from a script.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : _frameSeconds(frameSeconds) {}

  void SetScript(InputScript script) { _script = std::move(script); }
  InputScript& Script() { return _script; }
  // Drawing is added by whoever can draw; without it a frame draws nothing.
  void SetRenderer(std::function<void(World&)> renderer) { _renderer = std::move(renderer); }

  void PollInput(InputState& input, long long frame) override { _script.Apply(input, frame); }
  double FrameSeconds() override { return _frameSeconds; }
  void Render(World& world) override {
    if (_renderer) _renderer(world);
  }

 private:
  double _frameSeconds;
  InputScript _script;
  std::function<void(World&)> _renderer;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/backend/headless/InputScript.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Screenshot.h"

namespace engine {

// Runs without a window: a fixed frame time (default 1/60 s) so that a run is reproducible, and
// input from a script. It draws nothing unless asked to draw in software (DrawInSoftware), into a
// picture in memory; it never opens a window.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : _frameSeconds(frameSeconds) {}

  void SetScript(InputScript script) { _script = std::move(script); }
  InputScript& Script() { return _script; }
  // Drawing added by whoever can draw, after the world's own draw pass.
  void SetRenderer(std::function<void(World&)> renderer) { _renderer = std::move(renderer); }

  // Draws every frame from now on into a picture of this size, which also becomes the screen's
  // size. False, with the reason, when the picture cannot be made.
  bool DrawInSoftware(int width, int height, std::string& error);
  OffscreenTarget* Target() const { return _target.get(); }
  // Saves the n-th frame drawn (counting from 1) as a PNG file; draws in software (1920x1080)
  // unless DrawInSoftware was called.
  bool RequestScreenshot(const std::filesystem::path& file, long long frame, std::string& error);
  const Screenshot& GetScreenshot() const { return _screenshot; }

  void PollInput(InputState& input, long long frame) override { _script.Apply(input, frame); }
  double FrameSeconds() override { return _frameSeconds; }
  void Render(World& world) override;

 private:
  double _frameSeconds;
  InputScript _script;
  std::function<void(World&)> _renderer;
  std::unique_ptr<OffscreenTarget> _target;
  Screenshot _screenshot;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/backend/headless/InputScript.h"

namespace engine {

// Records a person's input as an input script while the game runs, so that the run can be
// replayed headless (--input) to the same result. It stands between the frame loop and the real
// backend: each frame it lets that backend write the input, then notes what changed as steps.
// A recorded run advances by the fixed frame time of a headless run, whatever the real time
// between frames, so that the replay sees the same game time at every frame. Positions are
// written in pixels of the 1920x1080 screen a headless run has.
class InputRecorder : public Backend {
 public:
  static constexpr int ScriptWidth = 1920;
  static constexpr int ScriptHeight = 1080;

  InputRecorder(Backend& inner, std::uint32_t seed, double frameSeconds = 1.0 / 60.0)
      : _inner(inner), _seed(seed), _frameSeconds(frameSeconds) {}

  void PollInput(InputState& input, long long frame) override;
  double FrameSeconds() override;
  void Render(World& world) override { _inner.Render(world); }

  const InputScript& Script() const { return _script; }
  long long Frames() const { return _frames; }
  // The recording as JSON text: {"seed": N, "frames": F, "steps": [...]}.
  std::string Text() const;
  // Writes the recording (replacing the file whole); false, with the reason, when it cannot.
  bool Save(const std::filesystem::path& file, std::string& error) const;

 private:
  Vector2 ToScript(Vector2 position) const;

  Backend& _inner;
  std::uint32_t _seed;
  double _frameSeconds;
  InputScript _script;
  long long _frames = 0;
  std::optional<Vector2> _lastPosition;
};

}  // namespace engine

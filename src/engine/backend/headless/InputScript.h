#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

struct InputState;

// Scripted input for the headless backend. A script is a JSON list of steps, each applied at the
// start of the frame it names (frames count from 1), or an object holding that list as "steps"
// with, optionally, the "seed" of the random numbers and the number of "frames" to run:
//   {"frame": 3, "move": [960, 540]}       pointer to screen pixels (origin bottom left)
//   {"frame": 3, "press": 0}               button 0..2 goes down
//   {"frame": 4, "release": 0}             and up
//   {"frame": 5, "click": [960, 540]}      move and press here, release in the next frame
//   {"frame": 6, "key": "Escape"}          key down here, up in the next frame
//   {"frame": 6, "keyDown": "A"} / {"frame": 9, "keyUp": "A"}
//   {"frame": 7, "touch": {"id": 0, "phase": "Began", "position": [10, 20]}}
//   {"frame": 7, "text": "Ann"}            text typed in this frame (UTF-8)
//   {"frame": 8, "focus": false}
//   {"frame": 9, "quit": true}
class InputScript {
 public:
  // An hour of recorded play is a few MiB.
  static constexpr std::size_t MaxBytes = 64 * 1024 * 1024;

  struct Step {
    long long frame = 0;
    std::string action;  // move, press, release, key, keyDown, keyUp, text, touch, focus, quit
    Vector2 position{};
    int button = 0;
    std::string key;  // the key name, or the typed text of a text step
    int touchId = 0;
    std::string touchPhase;
    bool flag = false;
  };

  // Parses a script; every error names the source and the JSON pointer of the step.
  static std::optional<InputScript> Parse(const std::string& text, const std::string& source,
                                          std::vector<std::string>& errors);
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::vector<std::string>& errors);

  void Add(Step step);
  // Applies the steps of this frame (and the releases that clicks and keys owe it).
  void Apply(InputState& input, long long frame) const;
  const std::vector<Step>& Steps() const { return _steps; }
  // A recording ({"seed": N, "frames": F, "steps": [...]}) carries the run's seed and length.
  const std::optional<std::uint32_t>& Seed() const { return _seed; }
  long long RecordedFrames() const { return _recordedFrames; }
  long long LastFrame() const;
  // Forgets the steps of frames before `frame` (a click's release is owed to the frame after it).
  void DropBefore(long long frame);

 private:
  std::vector<Step> _steps;
  std::optional<std::uint32_t> _seed;
  long long _recordedFrames = -1;
};

}  // namespace engine

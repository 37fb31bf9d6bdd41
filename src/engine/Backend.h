#pragma once

namespace engine {

class World;
struct InputState;

// What the frame loop needs of a platform: input, the length of a frame, drawing.
class Backend {
 public:
  virtual ~Backend() = default;
  // Step 1 of a frame: write this frame's input. `frame` is the number of the frame about to run.
  virtual void PollInput(InputState& input, long long frame) = 0;
  // Real seconds since the previous frame.
  virtual double FrameSeconds() = 0;
  virtual void Render(World& world) = 0;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

// The cost of the frames of a run: how long each frame's logic (everything of the frame but the
// drawing), drawing and presenting took, and how many draw calls and texture switches its drawing
// made. The world times its frames; a backend that draws tells the drawing part. One record serves
// the process (the frame loop runs one world at a time); it keeps the latest frames in a ring made
// once, so recording allocates nothing.
class FrameFigures {
 public:
  struct Frame {
    float logicSeconds = 0;
    float drawSeconds = 0;
    float presentSeconds = 0;
    int drawCalls = 0;
    int textureSwitches = 0;
    int objects = 0;   // scene objects alive at the end of the frame
    int routines = 0;  // routines waiting at the end of the frame
  };
  using Clock = std::chrono::steady_clock;

  static constexpr size_t kCapacity = 36000;  // ten minutes at 60 frames a second

  FrameFigures();
  static FrameFigures& Current();
  // Forgets every frame (a new run, a test).
  void Clear();

  // The world, around each frame.
  void BeginFrame();
  void EndFrame();
  // The backend, once per frame drawn.
  void RecordDraw(double drawSeconds, double presentSeconds, int drawCalls, int textureSwitches);
  // The world, at the end of each frame: what it holds.
  void RecordWorld(int objects, int routines);

  // Frames recorded (at most kCapacity are kept) and whether any of them was drawn.
  long long Count() const { return _count; }
  bool AnyDrawn() const { return _anyDrawn; }
  // The latest finished frame; all zero before the first.
  const Frame& Last() const { return _last; }
  // The latest `frames` frames (fewer when fewer were recorded): their mean figures and frames per
  // second over their wall time; all zero before the first.
  struct Recent {
    Frame mean;
    double fps = 0;
  };
  Recent RecentMean(int frames) const;
  // Frames per second over the kept frames' wall time, medians and 99th percentiles in
  // milliseconds, draw calls, texture switches, objects and routines per frame.
  nlohmann::json Summary() const;

 private:
  std::vector<Frame> _frames;
  long long _count = 0;
  Frame _current;
  Frame _last;
  Clock::time_point _frameStart;
  double _wallSeconds = 0;  // the kept frames' total
  bool _anyDrawn = false;
};

}  // namespace engine

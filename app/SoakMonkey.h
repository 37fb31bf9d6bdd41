#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace kestra {

// Plays a level with seeded random clicks, drags and key presses through the world's input feed
// (the path a person's input takes), and checks after every frame what must always hold: each
// level resource lies between 0 and its limit, each kind of worker counts the workers present,
// and every queued task's target is alive. When the level is left (a button took the player to
// the map, a window was closed) it is loaded again. It survives scene loads.
class SoakMonkey : public engine::Behaviour {
 public:
  void Configure(std::string level, double gameSeconds, std::uint32_t seed);

  void OnCreated() override;
  void OnFrame() override;

  bool Finished() const { return _finished; }
  double LevelSeconds() const { return _levelSeconds; }
  long long Frames() const { return _frames; }
  int Loads() const { return _loads; }
  int Wins() const { return _wins; }
  long long Clicks() const { return _clicks; }
  long long Drags() const { return _drags; }
  long long Keys() const { return _keys; }
  // Every broken rule, with the frame it was seen in (at most the first hundred).
  const std::vector<std::string>& Violations() const { return _violations; }
  long long ViolationCount() const { return _violationCount; }

 private:
  void Check();
  void Violate(const std::string& what);
  void Act();

  std::string _level;
  double _gameSeconds = 0;
  std::mt19937 _random;
  bool _finished = false;
  bool _wasComplete = false;
  double _levelSeconds = 0;
  long long _frames = 0;
  long long _framesWithoutProgress = 0;
  long long _idleUntil = 0;
  int _loads = 0;
  int _wins = 0;
  long long _clicks = 0;
  long long _drags = 0;
  long long _keys = 0;
  // Tasks seen with a destroyed target in the previous frame: the queue drops them within a frame.
  std::vector<const void*> _deadTargetTasks;
  std::vector<std::string> _violations;
  long long _violationCount = 0;
};

}  // namespace kestra

#pragma once

#include <memory>
#include <vector>

namespace engine {

class Object;
class Tween;
class World;

// The played tweens of one world (World::Subsystem<TweenManager>()), advanced in the Animation
// phase of each frame in the order they were played. Tweens killed or completed are dropped. An
// exception from a tween's callback is logged and ends that tween only.
class TweenManager {
 public:
  explicit TweenManager(World& world);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the running world.
  static TweenManager& Current();

  void Add(std::shared_ptr<Tween> tween);
  // Every tween not yet finished (playing or paused), in play order.
  std::vector<std::shared_ptr<Tween>> Active() const;
  int ActiveCount() const;
  // Completes every tween (paused ones too); tweens played by their callbacks are left playing.
  void CompleteAll();
  void KillAll(bool complete = false);
  // Kills the tweens whose target is `target`; returns how many.
  int KillTweensOf(const Object& target, bool complete = false);

 private:
  void Update();

  World& _world;
  int _phaseCallback = 0;
  std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace engine

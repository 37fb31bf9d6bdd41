#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {

class Animator;
class World;

// The enabled animators of one world (World::Subsystem<AnimatorSystem>()), advanced in the
// Animation phase by the scaled frame time, in the order they were enabled.
class AnimatorSystem {
 public:
  explicit AnimatorSystem(World& world);
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  void Add(Animator& animator);

 private:
  void Update();

  World& _world;
  int _phaseCallback = 0;
  std::vector<Ref<Animator>> _animators;
};

}  // namespace engine

#pragma once

#include <string>

#include "Vantor/Game/LevelObject/IAnimatorControl.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace Vantor::Game::LevelObject {

// The engine's animator as a level object sees it. AnimatorControls finds one for every animator on
// a level object's scene object and its active children.
class EngineAnimatorControl final : public IAnimatorControl {
 public:
  explicit EngineAnimatorControl(engine::Animator& animator);

  bool IsAlive() const override;
  int LayerCount() const override;
  bool HasState(const std::string& stateName, int layer) const override;
  void Play(const std::string& stateName, int layer, float normalizedTime) override;
  bool IsInState(const std::string& stateName, int layer) const override;
  float CurrentStateLength(int layer) const override;
  bool CurrentStateLoops(int layer) const override;
  void Rebind() override;

 private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace Vantor::Game::LevelObject

#pragma once

#include "Vantor/Game/LevelObject/IAnimatorControl.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

namespace Vantor::Game::LevelObject {

// The engine's animator as a level object sees it.
class EngineAnimatorControl final : public IAnimatorControl {
 public:
  explicit EngineAnimatorControl(engine::Animator& animator) : _animator(&animator) {}

  bool IsAlive() const override { return static_cast<bool>(_animator); }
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

#pragma once

#include <memory>

#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Tween/TweenComponentState.h"
#include "engine/tween/Sequence.h"

namespace Vantor::Game::LevelObject::Components::Tween {

// Plays its state's authored animation when the state is taken (TweenStart, and TweenComplete
// when it ends); leaving the state kills a sequence still playing, without completing it.
class TweenComponent : public BaseComponent<TweenComponentState, TweenComponentStateType> {
 public:
  // Authored fields: those of BaseComponent.
  static void Describe(engine::TypeDescription<TweenComponent>& d);

  bool IsPlaying() const { return _tweenSequence && _tweenSequence->IsPlaying(); }

  void OnDestroyed() override;

 protected:
  void ActivateCurrentState() override;
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override;

 private:
  std::shared_ptr<engine::Sequence> _tweenSequence;
};

}  // namespace Vantor::Game::LevelObject::Components::Tween

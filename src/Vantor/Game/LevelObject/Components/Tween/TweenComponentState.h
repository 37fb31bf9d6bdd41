#pragma once

#include <cstdint>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Game/LevelObject/Components/Tween/ScriptableTween.h"

namespace Vantor::Game::LevelObject::Components::Tween {

enum class TweenComponentStateType : std::int32_t {
  Base = 0,
};

// The animation played while the level object is in these states.
class TweenComponentState : public BaseComponentState<TweenComponentStateType> {
 public:
  // Authored fields: those of BaseComponentState, scriptableTween.
  static void Describe(engine::TypeDescription<TweenComponentState>& d);

  const Tween::ScriptableTween* ScriptableTween() const { return _scriptableTween; }

 private:
  const Tween::ScriptableTween* _scriptableTween = nullptr;
};

}  // namespace Vantor::Game::LevelObject::Components::Tween

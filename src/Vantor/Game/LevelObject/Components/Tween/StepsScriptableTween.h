#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Vantor/Game/LevelObject/Components/Tween/ScriptableTween.h"
#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"
#include "engine/tween/Easing.h"

namespace Vantor::Game::LevelObject::Components::Tween {

// A scriptable tween made of authored steps, each a move (by an offset from where the object
// stood when the sequence was built), a scale (to a local scale), a fade (of the object's sprite
// to an alpha) or a pause, with its duration and ease. A step either follows the one before or
// runs together with it.
class StepsScriptableTween : public ScriptableTween {
 public:
  enum class StepKind : std::int32_t { Move = 0, Scale = 1, Fade = 2, Interval = 3 };

  struct Step {
    StepKind kind = StepKind::Move;
    engine::Vector3 to{};
    float alpha = 1.0f;
    float duration = 0.0f;
    engine::Ease ease = engine::Ease::OutQuad;
    bool withPrevious = false;
    static void Describe(engine::TypeDescription<Step>& d);
  };

  // Authored fields: steps, realTime (the sequence runs on real time instead of game time).
  static void Describe(engine::TypeDescription<StepsScriptableTween>& d);

  std::shared_ptr<engine::Sequence> GetTweenSequenceFor(TweenComponent& tweenComponent) const override;

  const std::vector<Step>& Steps() const { return steps; }

 private:
  std::vector<Step> steps;
  bool realTime = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Tween

#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/tween/Sequence.h"

namespace Vantor::Game::LevelObject::Components::Tween {

class TweenComponent;

// An authored animation that a tween component plays per state: it builds a tween sequence for
// the component's object, or none.
class ScriptableTween : public engine::Asset {
 public:
  virtual std::shared_ptr<engine::Sequence> GetTweenSequenceFor(TweenComponent& tweenComponent) const = 0;
};

}  // namespace Vantor::Game::LevelObject::Components::Tween

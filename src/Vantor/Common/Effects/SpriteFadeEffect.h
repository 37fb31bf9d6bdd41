#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Sprite;
class SceneObject;
class SpriteRenderer;
}

namespace Vantor::Common::Effects {

// A cross-fade between a sprite's old and new picture. When the object's renderer shows another
// picture, an overlay child ("FadeEffect") shows the old one; while `_transitionProgress` (driven by
// the object's animations, key "SpriteFadeEffect.transitionProgress") is below 1 the new picture's
// alpha is the progress and the old one's the rest. The overlay goes once the fade is over.
class SpriteFadeEffect : public engine::Behaviour {
 public:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  float TransitionProgress() const { return _transitionProgress; }
  void SetTransitionProgress(float progress) { _transitionProgress = progress; }
  engine::SpriteRenderer* EffectRenderer() const;
  engine::SpriteRenderer* OriginalRenderer() const;

 private:
  engine::Routine UpdateEffect();
  engine::SceneObject* Overlay() const;

  engine::Ref<engine::SpriteRenderer> _originalRenderer;
  engine::Ref<engine::SpriteRenderer> _effectRenderer;
  const engine::Sprite* _targetSprite = nullptr;
  float _transitionProgress = 1.0f;
  engine::RoutineHandle _effectCoroutine;
};

}  // namespace Vantor::Common::Effects

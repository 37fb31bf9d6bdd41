/*
 * Ramps a sprite's highlight up and down in fixed steps, one a frame. StartEffect and CancelEffect
 * only set a flag; the UpdateEffect routine, alive while the component is enabled, reads it and
 * moves the rate. Flag and rate both outlast a disable, so the ramp goes on from the rate reached.
 */
#include "Vantor/Common/Effects/SpriteHighlightEffect.h"

#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantor::Common::Effects {

void SpriteHighlightEffect::OnCreated() {
  _currentHighlightRate = 1.0f;
  _renderer = engine::Ref<engine::SpriteRenderer>(GetSceneObject().GetComponent<engine::SpriteRenderer>());
}

void SpriteHighlightEffect::OnEnabled() { _effectCoroutine = StartRoutine(UpdateEffect()); }

void SpriteHighlightEffect::OnDisabled() { StopRoutine(_effectCoroutine); }

void SpriteHighlightEffect::StartEffect() { _isRunning = true; }

void SpriteHighlightEffect::CancelEffect() { _isRunning = false; }

engine::Routine SpriteHighlightEffect::UpdateEffect() {
  while (true) {
    co_await engine::EndOfFrame();
    bool changed = false;
    // The limit is tested before the step, so the rate passes it: from 1, twelve steps give about
    // 1.24, still below 1.25, and the thirteenth ends at about 1.26. A cancel halfway turns back
    // from there.
    if (_isRunning && _currentHighlightRate < kTop) {
      _currentHighlightRate += kStep;
      changed = true;
    } else if (!_isRunning && _currentHighlightRate > 1.0f) {
      _currentHighlightRate -= kStep;
      changed = true;
    }
    if (changed) {
      if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetFloat("_Highlight", _currentHighlightRate);
    }
  }
}

}  // namespace Vantor::Common::Effects

ENGINE_REGISTER_COMPONENT(Vantor::Common::Effects::SpriteHighlightEffect, "SpriteHighlightEffect")
ENGINE_REGISTER_METHOD(Vantor::Common::Effects::SpriteHighlightEffect, "StartEffect",
                       &Vantor::Common::Effects::SpriteHighlightEffect::StartEffect)
ENGINE_REGISTER_METHOD(Vantor::Common::Effects::SpriteHighlightEffect, "CancelEffect",
                       &Vantor::Common::Effects::SpriteHighlightEffect::CancelEffect)

#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

namespace engine {
class SpriteRenderer;
}

namespace Vantor::Common::Effects {

// A brightness pulse on a sprite: while started, the renderer's "_Highlight" property rises by 0.02
// a frame up to about 1.26; cancelled, it falls back to 1 the same way. The renderer draws a
// "_Highlight" above 1 as its picture that much brighter. It steps once a frame whatever the time
// scale, so a paused level still shows it.
class SpriteHighlightEffect : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.02f;
  static constexpr float kTop = 1.25f;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void StartEffect();
  void CancelEffect();

  float CurrentHighlightRate() const { return _currentHighlightRate; }
  bool IsRunning() const { return _isRunning; }

 private:
  engine::Routine UpdateEffect();

  float _currentHighlightRate = 1.0f;
  bool _isRunning = false;
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::RoutineHandle _effectCoroutine;
};

}  // namespace Vantor::Common::Effects

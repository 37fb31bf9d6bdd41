#pragma once

#include "Game/Level/Highlight.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace Level {

// A highlight that can also run a shine: a gradient band that travels up over the object from time
// to time. At most four objects shine at once (ConcurrentGlows counts them; the level sets it back
// to 0 when it starts). The object's animations or scene set-up call ShowAdvancedMaterial and
// HideAdvancedMaterial; the band is framed by the bounds of `boundingRenderer`.
//
//   {"type": "AdvancedHighlight", "boundingRenderer": "#tree/SpriteRenderer", "gradientOpacity": 0.6,
//    "gradientTiling": [1, 0.3], "gradientRotation": 20, "showOnStart": true}
class AdvancedHighlight : public Highlight {
 public:
  static int ConcurrentGlows;
  static constexpr int MaxConcurrentGlows = 3;
  // How far the band's offset moves up per frame, and where it starts and ends.
  static constexpr float ShineStep = 0.4f;
  static constexpr float ShineStart = -10.0f;
  static constexpr float ShineEnd = 10.0f;

  static void Describe(engine::TypeDescription<AdvancedHighlight>& d);

  void OnFirstFrame() override;
  // A switched-off object stops shining and gives its place among the shines back; switched on
  // again it goes on shining.
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void ShowAdvancedMaterial();
  void HideAdvancedMaterial();

  bool IsGlowing() const { return _glow; }
  bool IsAdvanced() const { return _advanced; }
  float GradientOffset() const { return _gradientOffset.y; }

 private:
  engine::Routine Shine();
  void ApplyGradient(engine::Vector2 offset);
  void StopCounting();

  engine::Ref<engine::SpriteRenderer> _boundingRenderer;
  float _gradientOpacity = 0.5f;
  engine::Vector2 _gradientTiling{1.0f, 1.0f};
  float _gradientRotation = 0.0f;
  // Scene set-up: start the shine once the object is in play.
  bool _showOnStart = false;

  engine::RoutineHandle _glowCoroutine;
  bool _glow = false;
  bool _advanced = false;
  engine::Vector2 _gradientOffset{0.0f, ShineStart};
};

}  // namespace Level

#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// Colours a tree's sprite. The four blend colours and opacities are written to the sprite's own
// material under their shader names, and, since sprites here are drawn without shaders, the look
// they make is applied as the sprite's tint: white multiplied, then overlaid, screened and
// overwritten by each colour in the measure of its opacity.
class TreeShader : public engine::Behaviour {
 public:
  // Authored fields: multiplyColor, overlayColor, screenColor, overwriteColor and their opacities.
  static void Describe(engine::TypeDescription<TreeShader>& d);

  void OnCreated() override;

  // The tint the blends give a white pixel.
  engine::Color Tint() const;

 private:
  engine::Color _multiplyColor{1, 1, 1, 1};
  engine::Color _overlayColor{1, 1, 1, 1};
  engine::Color _screenColor{0, 0, 0, 1};
  engine::Color _overwriteColor{1, 1, 1, 1};
  float _multiplyOpacity = 0.0f;
  float _overlayOpacity = 0.0f;
  float _screenOpacity = 0.0f;
  float _overwriteOpacity = 0.0f;
};

}  // namespace Level::Scripting

/*
 * Computes a blended tint once, on creation, and applies it to the sprite. The authored values
 * also go to the material as floats, while Tint repeats the blends on the processor, channel by
 * channel. With all opacities at their default of 0 the tint is white and the sprite keeps its
 * colour.
 */
#include "Game/Level/Scripting/TreeShader.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/render/SpriteRenderer.h"

namespace Level::Scripting {

namespace {
// Linear blend: k of 0 gives a, 1 gives b. k is not clamped.
float TreeShaderMix(float a, float b, float k) { return a + (b - a) * k; }
}  // namespace

void TreeShader::Describe(engine::TypeDescription<TreeShader>& d) {
  d.Optional("multiplyColor", &TreeShader::_multiplyColor);
  d.Optional("overlayColor", &TreeShader::_overlayColor);
  d.Optional("screenColor", &TreeShader::_screenColor);
  d.Optional("overwriteColor", &TreeShader::_overwriteColor);
  d.Optional("multiplyOpacity", &TreeShader::_multiplyOpacity);
  d.Optional("overlayOpacity", &TreeShader::_overlayOpacity);
  d.Optional("screenOpacity", &TreeShader::_screenOpacity);
  d.Optional("overwriteOpacity", &TreeShader::_overwriteOpacity);
}

engine::Color TreeShader::Tint() const {
  float c[3] = {1.0f, 1.0f, 1.0f};
  const float multiply[3] = {_multiplyColor.r, _multiplyColor.g, _multiplyColor.b};
  const float overlay[3] = {_overlayColor.r, _overlayColor.g, _overlayColor.b};
  const float screen[3] = {_screenColor.r, _screenColor.g, _screenColor.b};
  const float overwrite[3] = {_overwriteColor.r, _overwriteColor.g, _overwriteColor.b};
  for (int i = 0; i < 3; ++i) {
    // The four blends run in this order, each on the result of the one before. White times 0.4 at
    // opacity 0.5 gives 0.7.
    c[i] = TreeShaderMix(c[i], c[i] * multiply[i], _multiplyOpacity);
    // Dark channels are multiplied, light ones screened. From 0.7, an overlay of 0 gives 1 - 2 *
    // 0.3 * 1 = 0.4. A channel still at 1 stays 1, so the overlay shows only where the multiply
    // has darkened.
    const float overlaid = c[i] < 0.5f ? 2.0f * c[i] * overlay[i] : 1.0f - 2.0f * (1.0f - c[i]) * (1.0f - overlay[i]);
    c[i] = TreeShaderMix(c[i], overlaid, _overlayOpacity);
    // Screening can only lighten for colours within 0 to 1: 0.4 with a screen of 0.5 gives 1 - 0.6
    // * 0.5 = 0.7.
    c[i] = TreeShaderMix(c[i], 1.0f - (1.0f - c[i]) * (1.0f - screen[i]), _screenOpacity);
    c[i] = TreeShaderMix(c[i], overwrite[i], _overwriteOpacity);
  }
  return {c[0], c[1], c[2], 1.0f};
}

void TreeShader::OnCreated() {
  auto* renderer = GetSceneObject().GetComponent<engine::SpriteRenderer>();
  if (!renderer) {
    engine::Log::Warning("ErrorInTreeShader");
    return;
  }
  const struct {
    const char* name;
    float value;
  } floats[] = {{"_multiplyOpacity", _multiplyOpacity}, {"_overlayOpacity", _overlayOpacity},
                {"_screenOpacity", _screenOpacity}, {"_overwriteOpacity", _overwriteOpacity}};
  for (const auto& entry : floats) renderer->SetFloat(entry.name, entry.value);
  const struct {
    const char* name;
    engine::Color value;
  } colours[] = {{"_multiplyColor", _multiplyColor}, {"_overlayColor", _overlayColor},
                 {"_screenColor", _screenColor}, {"_overwriteColor", _overwriteColor}};
  for (const auto& entry : colours) {
    // A colour goes out as three separate floats, such as "_screenColor.r"; its alpha is not sent.
    renderer->SetFloat(std::string(entry.name) + ".r", entry.value.r);
    renderer->SetFloat(std::string(entry.name) + ".g", entry.value.g);
    renderer->SetFloat(std::string(entry.name) + ".b", entry.value.b);
  }
  const engine::Color own = renderer->GetColor();
  const engine::Color tint = Tint();
  // Multiplies the colour the sprite already has, so a second run would tint it twice. The
  // sprite's own alpha is kept.
  renderer->SetColor({own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a});
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::TreeShader, "TreeShader")

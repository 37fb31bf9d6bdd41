/*
 * Cross-fades a sprite by showing the picture it replaced on a child object. OnCreated builds that
 * child once; OnEnabled takes the present picture as the starting point and starts the
 * UpdateEffect routine, which looks for a new picture at the end of a frame and sets both alphas
 * from the progress. OnDisabled ends the routine and hides the child again.
 */
#include "Vantor/Common/Effects/SpriteFadeEffect.h"

#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/animation/AnimatedProperties.h"
#include "engine/content/Registration.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantor::Common::Effects {

void SpriteFadeEffect::OnCreated() {
  _originalRenderer = engine::Ref<engine::SpriteRenderer>(GetSceneObject().GetComponent<engine::SpriteRenderer>());
  _transitionProgress = 1.0f;
  engine::SceneObject* overlay = GetSceneObject().GetWorld().CreateObject("FadeEffect", &GetSceneObject());
  overlay->GetTransform().SetPosition(GetTransform().Position());
  // Switched off before it has a renderer, so the overlay stays hidden until UpdateEffect finds a
  // changed picture.
  overlay->SetActive(false);
  auto* renderer = overlay->AddComponent<engine::SpriteRenderer>();
  if (const engine::SpriteRenderer* original = _originalRenderer.Get()) {
    renderer->SetSortingLayer(original->SortingLayer());
    renderer->SetSortingOrder(original->SortingOrder());
  }
  _effectRenderer = engine::Ref<engine::SpriteRenderer>(renderer);
}

engine::SpriteRenderer* SpriteFadeEffect::EffectRenderer() const { return _effectRenderer.Get(); }
engine::SpriteRenderer* SpriteFadeEffect::OriginalRenderer() const { return _originalRenderer.Get(); }

engine::SceneObject* SpriteFadeEffect::Overlay() const {
  engine::SpriteRenderer* renderer = _effectRenderer.Get();
  return renderer ? &renderer->GetSceneObject() : nullptr;
}

void SpriteFadeEffect::OnEnabled() {
  if (engine::SceneObject* overlay = Overlay()) overlay->SetActive(false);
  const engine::SpriteRenderer* original = _originalRenderer.Get();
  // The picture shown now counts as already seen, so one changed while the component was off
  // starts no fade.
  _targetSprite = original ? original->GetSprite() : nullptr;
  if (engine::SpriteRenderer* effect = _effectRenderer.Get()) effect->SetSprite(_targetSprite);
  _effectCoroutine = StartRoutine(UpdateEffect());
}

void SpriteFadeEffect::OnDisabled() {
  StopRoutine(_effectCoroutine);
  // Disabling may cut a fade short, so the sprite is made opaque here; the whole colour is reset
  // to white, and a tint set elsewhere goes with it.
  if (engine::SpriteRenderer* original = _originalRenderer.Get()) original->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  if (engine::SceneObject* overlay = Overlay()) overlay->SetActive(false);
}

engine::Routine SpriteFadeEffect::UpdateEffect() {
  while (true) {
    // The wait comes first so that the `continue` below still gives up the frame; otherwise a lost
    // renderer would make this loop spin forever.
    co_await engine::EndOfFrame();
    engine::SpriteRenderer* original = _originalRenderer.Get();
    engine::SpriteRenderer* effect = _effectRenderer.Get();
    if (!original || !effect) continue;
    bool changed = false;
    // When B replaces A, the overlay takes A and B becomes the target; if C follows in mid-fade,
    // the overlay goes over to B and A is dropped.
    if (original->GetSprite() != _targetSprite) {
      // The old picture stays on the overlay while the new one fades in.
      effect->SetSprite(_targetSprite);
      _targetSprite = original->GetSprite();
      effect->GetSceneObject().SetActive(true);
      changed = true;
    }
    if (_transitionProgress < 1.0f) {
      effect->SetSortingOrder(original->SortingOrder());
      engine::Color shown = original->GetColor();
      // At progress 0.3 the new picture gets alpha 0.3 and the old one 0.7; the other colour parts
      // are kept.
      shown.a = _transitionProgress;
      original->SetColor(shown);
      engine::Color old = effect->GetColor();
      old.a = 1.0f - _transitionProgress;
      effect->SetColor(old);
    } else if (!changed) {
      // The fade is over: the last frame below full progress left the new picture a little
      // see-through, which nothing else would undo.
      if (effect->GetSceneObject().ActiveSelf() && original->GetColor().a < 1.0f) {
        // Done only while the overlay is still up, so an alpha given to the sprite between fades
        // is left alone.
        engine::Color shown = original->GetColor();
        shown.a = 1.0f;
        original->SetColor(shown);
      }
      effect->GetSceneObject().SetActive(false);
    }
  }
}

}  // namespace Vantor::Common::Effects

ENGINE_REGISTER_COMPONENT(Vantor::Common::Effects::SpriteFadeEffect, "SpriteFadeEffect")

namespace {
[[maybe_unused]] const bool g_spriteFadeProgress =
    engine::AnimatedProperties::Register<Vantor::Common::Effects::SpriteFadeEffect>(
        "SpriteFadeEffect.transitionProgress",
        [](const Vantor::Common::Effects::SpriteFadeEffect& e) { return e.TransitionProgress(); },
        [](Vantor::Common::Effects::SpriteFadeEffect& e, float value) { e.SetTransitionProgress(value); });
}  // namespace

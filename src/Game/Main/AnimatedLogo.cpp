/*
 * Subscribes to the progress screen's close event for as long as the component lives, and answers
 * it by playing the configured state on the Animator of the same object.
 */
#include "Game/Main/AnimatedLogo.h"

#include "Game/Startup/Preloader.h"
#include "engine/Methods.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Main {

void AnimatedLogo::Describe(engine::TypeDescription<AnimatedLogo>& d) { d.Field("clipName", &AnimatedLogo::clipName); }

void AnimatedLogo::OnCreated() {
  // The listener holds a Ref instead of this and resolves it on each call, so a call that finds no
  // logo does nothing.
  engine::Ref<AnimatedLogo> self(this);
  _closedListener = Startup::Preloader::PreloaderCloseHandler().Add([self] {
    if (AnimatedLogo* logo = self.Get()) logo->Play();
  });
}

void AnimatedLogo::OnDestroyed() { Startup::Preloader::PreloaderCloseHandler().Remove(_closedListener); }

void AnimatedLogo::Play() {
  if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->Play(clipName);
}

}  // namespace Main

ENGINE_REGISTER_COMPONENT(Main::AnimatedLogo, "AnimatedLogo")
ENGINE_REGISTER_METHOD(Main::AnimatedLogo, "Play", &Main::AnimatedLogo::Play)

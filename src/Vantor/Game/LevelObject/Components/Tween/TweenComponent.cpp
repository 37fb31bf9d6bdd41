/*
 * Runs the current state's scripted animation and reports its progress on the event bus.
 * Activation asks the state's asset for a sequence, keeps it in _tweenSequence, attaches the
 * callbacks and only then plays it. Deactivation and destruction both take the sequence out of
 * that member and kill it.
 */
#include "Vantor/Game/LevelObject/Components/Tween/TweenComponent.h"

#include "Vantor/Game/LevelObject/Components/Tween/TweenComponentEvent.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::Tween {

void TweenComponentState::Describe(engine::TypeDescription<TweenComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Field("scriptableTween", &TweenComponentState::_scriptableTween);
}

void TweenComponent::Describe(engine::TypeDescription<TweenComponent>& d) { d.Base<BaseComponent>(); }

void TweenComponent::ActivateCurrentState() {
  const Tween::ScriptableTween* scriptable = CurrentState()->ScriptableTween();
  std::shared_ptr<engine::Sequence> sequence = scriptable ? scriptable->GetTweenSequenceFor(*this) : nullptr;
  // A state without an asset, or an asset that builds nothing, such as one with no steps, leaves
  // the component idle: neither TweenStart nor TweenComplete is sent.
  if (!sequence) return;
  _tweenSequence = sequence;
  engine::Ref<TweenComponent> self(this);
  sequence->OnComplete([self] {
    if (TweenComponent* component = self.Get()) {
      if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance()) {
        bus->DispatchEvent(TweenComponentEvent(TweenComponentEventType::TweenComplete, component));
      }
    }
  });
  // A raw pointer, used only to compare identities. Capturing the shared pointer here would make
  // the sequence own itself through its own callback.
  engine::Sequence* played = sequence.get();
  sequence->OnKill([self, played] {
    // Forget the sequence, unless a newer one has replaced it meanwhile.
    if (TweenComponent* component = self.Get(); component && component->_tweenSequence.get() == played) {
      component->_tweenSequence.reset();
    }
  });
  sequence->Play();
  ::Vantor::Common::Events::EventManager::Instance()->DispatchEvent(TweenComponentEvent(TweenComponentEventType::TweenStart, this));
}

void TweenComponent::DeactivateCurrentState() {
  // The move empties the member before Kill runs, so the OnKill callback finds no match there and
  // leaves the member alone.
  if (std::shared_ptr<engine::Sequence> sequence = std::move(_tweenSequence)) sequence->Kill(false);
}

void TweenComponent::OnDestroyed() {
  if (std::shared_ptr<engine::Sequence> sequence = std::move(_tweenSequence)) sequence->Kill(false);
}

}  // namespace Vantor::Game::LevelObject::Components::Tween

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::Tween::TweenComponentStateType, "TweenComponentStateType",
                     {{"Base", Vantor::Game::LevelObject::Components::Tween::TweenComponentStateType::Base}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::Tween::TweenComponentState, "TweenComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Tween::TweenComponent, "TweenComponent")

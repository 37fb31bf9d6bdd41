#pragma once

#include <algorithm>
#include <string>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/LevelObjectBonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/LevelObject/Components/BaseComponent.h"
#include "Vantor/Game/LevelObject/Components/Producer/BaseProducerComponentState.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/animation/Animator.h"

namespace Vantor::Game::LevelObject::Components::Producer {

// The timing shared by every producer kind. While the level object is in a producing state, a
// cycle's progress runs from 0 to 1 in steps of 0.1 s of game time, at the speed of the kind's
// active speed bonuses; at 1 the kind produces. Nothing runs before the level has started: a
// producer activated earlier begins its first cycle when LevelStarted is announced.
//
// T is the kind's component-state class (derived from BaseProducerComponentState).
template <class T>
class BaseProducerComponent : public BaseComponent<T, BaseProducerComponentStateType> {
  using Base = BaseComponent<T, BaseProducerComponentStateType>;

 public:
  // Authored fields: those of BaseComponent, animatorProgressParameter, animatorSpeedBonusParameter.
  static void Describe(engine::TypeDescription<BaseProducerComponent>& d) {
    d.template Base<Base>();
    d.Optional("animatorProgressParameter", &BaseProducerComponent::_animatorProgressParameter);
    d.Optional("animatorSpeedBonusParameter", &BaseProducerComponent::_animatorSpeedBonusParameter);
  }

  void OnCreated() override {
    Base::OnCreated();
    _animator = this->GetSceneObject().template GetComponent<engine::Animator>();
  }

  // Progress of the current cycle, from 0 to 1.
  float Progress() const { return _progress; }
  void SetProgress(float progress) { _progress = progress; }
  // The product of the kind's active speed bonuses affecting this object.
  float SpeedModifier() const { return _speedModifier; }
  bool IsProducing() const { return _producingCoroutine.IsRunning(); }

  // Recomputes SpeedModifier; the base step hands it to the animator's speed parameter.
  virtual void RefreshResultSpeedBonus() {
    if (_animatorSpeedBonusParameter.empty()) return;
    if (auto* animator = _animator.Get()) animator->SetFloat(_animatorSpeedBonusParameter, _speedModifier);
  }
  // Starts a new cycle from progress 0.
  virtual void StartProducing() {
    StopProducing();
    _progress = 0.0f;
    _producingCoroutine = this->StartRoutine(Producing());
  }
  // Ends the running cycle, if any, without producing.
  void StopProducing() {
    if (_producingCoroutine) this->StopRoutine(_producingCoroutine);
    _producingCoroutine = {};
    ++_cycle;
  }

 protected:
  // Makes what one cycle yields.
  virtual void Produce() = 0;
  // Announces a step of progress.
  virtual void DispatchUpdateEvent() = 0;

  void ActivateCurrentState() override {
    auto* level = Level::Level::ExistingInstance();
    if (level && level->Started()) {
      StartProducing();
    } else if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance(); bus && !_listeningLevel) {
      bus->template AddEventListener<Level::LevelEvent, &BaseProducerComponent::OnLevelEvent>(this);
      _listeningLevel = true;
    }
  }
  void OnActivationComplete() override {}
  void DeactivateCurrentState() override {
    StopListeningLevel();
    StopProducing();
    _progress = 0.0f;
    UpdateProgressParameter();
  }

  // The kind's speed step: the product of the active bonuses of class TBonus affecting this
  // object; without a level the modifier stays 1 and the animator is left alone.
  template <class TBonus>
  void RefreshSpeedModifier() {
    _speedModifier = 1.0f;
    auto* level = Level::Level::ExistingInstance();
    if (!level) return;
    _speedModifier = Bonuses::LevelObjectBonuses::ProductOfAffecting<TBonus>(*level, this->LevelObject(),
                                                                             &TBonus::SpeedModifier);
    BaseProducerComponent::RefreshResultSpeedBonus();
  }
  // Whether a bonus event is about a bonus of class TBonus affecting this object.
  template <class TBonus>
  bool ConcernsThis(const Bonuses::BonusEvent& event) const {
    const auto* bonus = dynamic_cast<const TBonus*>(event.Target());
    return bonus && bonus->IsLevelObjectAffected(this->LevelObject());
  }

 private:
  static constexpr double kStepSeconds = 0.1;

  void OnLevelEvent(const Level::LevelEvent& event) {
    if (event.EventSubtype() == Level::LevelEventType::LevelStarted && this->Active()) StartProducing();
  }
  void StopListeningLevel() {
    if (!_listeningLevel) return;
    if (auto* bus = ::Vantor::Common::Events::EventManager::ExistingInstance()) {
      bus->template RemoveEventListener<Level::LevelEvent, &BaseProducerComponent::OnLevelEvent>(this);
    }
    _listeningLevel = false;
  }
  void UpdateProgressParameter() const {
    if (_animatorProgressParameter.empty()) return;
    if (auto* animator = _animator.Get()) animator->SetFloat(_animatorProgressParameter, _progress);
  }

  engine::Routine Producing() {
    const unsigned cycle = ++_cycle;
    _lastStepTime = static_cast<float>(engine::Time::GameTime());
    co_await engine::Seconds(kStepSeconds);
    while (true) {
      const auto now = static_cast<float>(engine::Time::GameTime());
      const float delta = now - _lastStepTime;
      _lastStepTime = now;
      const T* state = this->CurrentState();
      if (!state) {
        co_await engine::Seconds(kStepSeconds);
        continue;
      }
      const float timeScale = engine::Time::TimeScale();
      const float scale = timeScale > 1.0f ? timeScale : 1.0f;
      if (state->Time() <= 0.0f) {
        // No time to divide by: such a cycle completes at its first step.
        _progress = std::max(_progress, 1.0f);
      } else {
        _progress += delta * scale / state->Time() * _speedModifier;
      }
      DispatchUpdateEvent();
      if (cycle != _cycle) co_return;  // a listener stopped or restarted production
      if (_progress >= 1.0f) {
        Produce();
        _progress = 0.0f;
        // Producing may have stopped this routine or started a new cycle, which runs on its own.
        if (cycle != _cycle) co_return;
        state = this->CurrentState();
        if (!state || state->StateType() == BaseProducerComponentStateType::OneTimeProducing) {
          _producingCoroutine = {};
          co_return;
        }
      }
      UpdateProgressParameter();
      co_await engine::Seconds(kStepSeconds);
    }
  }

  std::string _animatorProgressParameter;
  std::string _animatorSpeedBonusParameter;
  engine::Ref<engine::Animator> _animator;
  float _speedModifier = 1.0f;
  engine::RoutineHandle _producingCoroutine;
  float _lastStepTime = 0.0f;
  float _progress = 0.0f;
  // Counts starts and stops, so a routine left behind by a restart knows to end.
  unsigned _cycle = 0;
  bool _listeningLevel = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer

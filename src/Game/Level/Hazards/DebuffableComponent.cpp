/*
 * Turns curse activation into a unit's slow walking animation and its two clouds. Bonus events set
 * moveSpeed and workSpeed, and level object events report state changes; both paths end in
 * Refresh, which works out a cloud's visibility from a speed mode and the current state name.
 * Listening starts on the first frame and stops on destruction.
 */
#include "Game/Level/Hazards/DebuffableComponent.h"

#include <algorithm>

#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Hazards {

using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::Bonuses::BonusEventType;
using ::Vantor::Game::LevelObject::LevelObject;
using ::Vantor::Game::LevelObject::LevelObjectEvent;
using ::Vantor::Game::LevelObject::LevelObjectEventType;

void DebuffableComponent::Describe(engine::TypeDescription<DebuffableComponent>& d) {
  d.Optional("moveDebuff", &DebuffableComponent::moveDebuff);
  d.Optional("workDebuff", &DebuffableComponent::workDebuff);
  d.Optional("moveParticle", &DebuffableComponent::moveParticle);
  d.Optional("workParticle", &DebuffableComponent::workParticle);
  d.Optional("restrictedStatesForParticles", &DebuffableComponent::restrictedStatesForParticles);
}

void DebuffableComponent::OnFirstFrame() {
  _bonuses.Listen(this, &DebuffableComponent::OnBonusEvent);
  _stateChanges.Listen(this, &DebuffableComponent::OnLevelObjectEvent);
  // Both modes default to Normal, so unless one was changed before the first frame this hides
  // clouds that were authored visible.
  Refresh(moveParticle.Get(), moveSpeed);
  Refresh(workParticle.Get(), workSpeed);
}

void DebuffableComponent::OnDestroyed() {
  _bonuses.Stop();
  _stateChanges.Stop();
}

void DebuffableComponent::OnBonusEvent(const BonusEvent& event) {
  // Activated is the one subtype that slows; whatever else arrives for a debuff counts as its end.
  const SpeedMode mode = event.EventSubtype() == BonusEventType::Activated ? SpeedMode::Slow : SpeedMode::Normal;
  if (moveDebuff && event.Target() == moveDebuff) {
    if (auto* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetBool("Slow", mode == SpeedMode::Slow);
    moveSpeed = mode;
    Refresh(moveParticle.Get(), moveSpeed);
  }
  // Tested separately from the move debuff, so one bonus assigned to both fields switches both
  // modes.
  if (workDebuff && event.Target() == workDebuff) {
    workSpeed = mode;
    Refresh(workParticle.Get(), workSpeed);
  }
}

void DebuffableComponent::OnLevelObjectEvent(const LevelObjectEvent& event) {
  // A state change can enter or leave the restricted list without a bonus event, so both clouds
  // are worked out again.
  if (event.EventSubtype() != LevelObjectEventType::StateChanged || event.Target() != GetSceneObject().GetComponent<LevelObject>()) return;
  Refresh(moveParticle.Get(), moveSpeed);
  Refresh(workParticle.Get(), workSpeed);
}

void DebuffableComponent::Refresh(engine::SceneObject* particle, SpeedMode mode) const {
  if (!particle) return;
  const auto* own = GetSceneObject().GetComponent<LevelObject>();
  const std::string state = own ? own->CurrentStateName() : std::string();
  const bool restricted = std::find(restrictedStatesForParticles.begin(), restrictedStatesForParticles.end(), state) !=
                          restrictedStatesForParticles.end();
  // Slow in a listed state gives true && !true, so the cloud is off; the mode is kept, and the
  // cloud returns in the next unlisted state.
  particle->SetActive(mode == SpeedMode::Slow && !restricted);
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::DebuffableComponent, "DebuffableComponent")

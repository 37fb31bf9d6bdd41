/*
 * Changes the running level's resource limits by a state's list of values when that state is
 * entered, and takes the change back on leaving if the state is OnlyWhenActive. Both directions
 * share Apply, which differs only by sign. No record is kept of what was applied, so each entry
 * into a Permanent state adds its values again.
 */
#include "Vantor/Game/LevelObject/Components/LevelResourceLimitModifier/LevelResourceLimitModifierComponent.h"

#include "Vantor/Game/Level/Level.h"
#include "engine/Log.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::LevelObject::Components::LevelResourceLimitModifier {

void LevelResourceLimitModifierComponentState::Describe(engine::TypeDescription<LevelResourceLimitModifierComponentState>& d) {
  d.Base<BaseComponentState>();
  d.Optional("resourceLimitsModifiers", &LevelResourceLimitModifierComponentState::_resourceLimitsModifiers);
}

void LevelResourceLimitModifierComponent::Describe(engine::TypeDescription<LevelResourceLimitModifierComponent>& d) {
  d.Base<BaseComponent>();
}

void LevelResourceLimitModifierComponent::DeactivateCurrentState() {
  // This relies on CurrentState() still being the state that is left, because both its type and
  // its list are read here. A Permanent state falls through and keeps its change.
  if (CurrentState()->StateType() == LevelResourceLimitModifierComponentStateType::OnlyWhenActive) Apply(-1);
}

void LevelResourceLimitModifierComponent::Apply(int sign) {
  // ExistingInstance may give null, which is handled below by logging and leaving all limits
  // alone.
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (!level) {
    // A limit change needs a running level; without one it is an authoring mistake, not a crash.
    engine::Log::Error("LevelResourceLimitModifierComponent on " + GetSceneObject().Name() + ": no level to change limits of");
    return;
  }
  // The sign multiplies the already cut count, so an entry of 2.7 gives +2 on entering and -2 on
  // leaving, which cancel out. A count between -1 and 1 becomes 0 and changes nothing, and an
  // empty list makes no calls.
  for (const Resources::ResourceValue& value : CurrentState()->ResourceLimitsModifiers()) {
    // Cut toward 0: 2.7 raises by 2, -2.7 lowers by 2.
    level->ModifyResourceLimit(value.Resource(), sign * static_cast<int>(value.Count()));
  }
}

}  // namespace Vantor::Game::LevelObject::Components::LevelResourceLimitModifier

ENGINE_REGISTER_ENUM(Vantor::Game::LevelObject::Components::LevelResourceLimitModifier::LevelResourceLimitModifierComponentStateType,
                     "LevelResourceLimitModifierComponentStateType",
                     {{"Permanent", Vantor::Game::LevelObject::Components::LevelResourceLimitModifier::LevelResourceLimitModifierComponentStateType::Permanent},
                      {"OnlyWhenActive",
                       Vantor::Game::LevelObject::Components::LevelResourceLimitModifier::LevelResourceLimitModifierComponentStateType::OnlyWhenActive}})
ENGINE_REGISTER_RECORD(Vantor::Game::LevelObject::Components::LevelResourceLimitModifier::LevelResourceLimitModifierComponentState,
                       "LevelResourceLimitModifierComponentState")
ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::LevelResourceLimitModifier::LevelResourceLimitModifierComponent,
                          "LevelResourceLimitModifierComponent")

/*
 * Fires the "Click" trigger on the linked animator when Show is called, does nothing if no
 * animator is linked, and registers Show by name alongside the component.
 */
#include "Game/Level/Bonuses/BonusTaskButton.h"

#include "engine/Methods.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

void BonusTaskButton::Describe(engine::TypeDescription<BonusTaskButton>& d) { d.Optional("animator", &BonusTaskButton::animator); }

void BonusTaskButton::Show() {
  if (auto* animation = animator.Get()) animation->SetTrigger("Click");
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::BonusTaskButton, "BonusTaskButton")
ENGINE_REGISTER_METHOD(Level::Bonuses::BonusTaskButton, "Show", &Level::Bonuses::BonusTaskButton::Show)

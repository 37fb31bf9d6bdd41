/*
 * Adds each runner delivery to the level's resources a second time while one particular bonus is
 * active. Bonus events switch the isActive flag, and backpack events read it at the moment of
 * delivery. A delivery made before activation is therefore not topped up later.
 */
#include "Game/Level/Bonuses/BackpackBonusController.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/ResourceValue.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEvent;

void BackpackBonusController::Describe(engine::TypeDescription<BackpackBonusController>& d) {
  d.Field("backpackBonus", &BackpackBonusController::backpackBonus);
}

void BackpackBonusController::OnCreated() {
  auto* bus = EventManager::Instance();
  bus->AddEventListener<BonusEvent, &BackpackBonusController::OnBonusEvent>(this);
  bus->AddEventListener<RunnerBackpackEvent, &BackpackBonusController::OnBackpackEvent>(this);
  _listening = true;
}

void BackpackBonusController::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<BonusEvent, &BackpackBonusController::OnBonusEvent>(this);
    bus->RemoveEventListener<RunnerBackpackEvent, &BackpackBonusController::OnBackpackEvent>(this);
  }
}

void BackpackBonusController::OnBonusEvent(const BonusEvent& event) {
  if (event.Target() != backpackBonus) return;
  // Any event of this bonus other than Activated clears the flag.
  isActive = event.EventSubtype() == ::Vantor::Game::Bonuses::BonusEventType::Activated;
}

void BackpackBonusController::OnBackpackEvent(const RunnerBackpackEvent& event) {
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  // Without an active bonus or a running level the delivery gets no extra share.
  if (!isActive || !level) return;
  for (const auto* delivered : event.Resources()) {
    // This is only the extra share: a delivery of 3 adds another 3 here. Null entries are skipped.
    if (delivered) level->ModifyResourceCount(*delivered);
  }
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::BackpackBonusController, "BackpackBonusController")

/*
 * Bridges bonus events from the shared event bus to QuestTable::AddCount, and is registered only
 * between OnEnabled and OnDisabled.
 */
#include "Game/Meta/QuestControllerBonuses.h"

#include <algorithm>

#include "Game/Meta/QuestTable.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/content/Registration.h"

namespace Meta {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::Bonuses::BonusEventType;

void QuestControllerBonuses::Describe(engine::TypeDescription<QuestControllerBonuses>& d) {
  d.Field("quest", &QuestControllerBonuses::quest);
  d.Optional("acacceptableBonuses", &QuestControllerBonuses::acacceptableBonuses);
}

void QuestControllerBonuses::OnEnabled() {
  // Guards against a second registration, which would count each activation twice.
  if (_listening) return;
  _listening = true;
  EventManager::Instance()->AddEventListener<BonusEvent, &QuestControllerBonuses::OnBonusEvent>(this);
}

void QuestControllerBonuses::OnDisabled() {
  if (!_listening) return;
  _listening = false;
  // Looks only for a bus that still exists, as this can run after it is gone.
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<BonusEvent, &QuestControllerBonuses::OnBonusEvent>(this);
}

void QuestControllerBonuses::OnBonusEvent(const BonusEvent& event) {
  if (!quest || event.EventSubtype() != BonusEventType::Activated) return;
  // The same bonus object must be in the list; an equal one elsewhere does not match, and an empty
  // list counts nothing.
  if (std::find(acacceptableBonuses.begin(), acacceptableBonuses.end(), event.Target()) == acacceptableBonuses.end()) return;
  quest->AddCount(1);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::QuestControllerBonuses, "QuestControllerBonuses")

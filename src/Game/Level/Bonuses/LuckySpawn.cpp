/*
 * Gives the linked producer a chance to finish a cycle the moment it starts. The ability counter
 * is read once, at creation, and decides whether the component listens at all. Each StartProduce
 * event of that producer then gets its own roll, and a winning one sets the progress to full.
 */
#include "Game/Level/Bonuses/LuckySpawn.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "engine/Random.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType;

void LuckySpawn::Describe(engine::TypeDescription<LuckySpawn>& d) {
  d.Optional("chance", &LuckySpawn::chance);
  d.Optional("objectProducer", &LuckySpawn::objectProducer);
}

void LuckySpawn::OnCreated() {
  isLuckySpawn = Meta::MetaCounter(LUCKY_SPAWN) == 1;
  if (!isLuckySpawn) {
    // No listener has been added at this point, so OnDestroyed finds _listening false and has
    // nothing to remove.
    SetEnabled(false);
    return;
  }
  EventManager::Instance()->AddEventListener<ObjectProducerEvent, &LuckySpawn::OnProducerEvent>(this);
  _listening = true;
}

void LuckySpawn::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<ObjectProducerEvent, &LuckySpawn::OnProducerEvent>(this);
}

void LuckySpawn::OnProducerEvent(const ObjectProducerEvent& event) {
  auto* producer = objectProducer.Get();
  if (!producer || event.Target() != producer || event.EventSubtype() != ObjectProducerEventType::StartProduce) return;
  // Rolls run from 0 to 99, so a chance of 20 wins on 0 to 19. A chance of 0 never wins and 100
  // always does.
  if (engine::Random::Range(0, 100) < chance) producer->SetProgress(1.0f);
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::LuckySpawn, "LuckySpawn")

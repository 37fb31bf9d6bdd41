/*
 * Freezes a building's production by writing the same progress back every frame while a curse is
 * active. OnBonusEvent filters for this debuff's activation during production and starts
 * HoldProgress, which asks DebuffActive each frame whether to go on. The end of the debuff is thus
 * noticed by polling, not by an event.
 */
#include "Game/Level/Hazards/DebuffableProductionBuilding.h"

#include <algorithm>

#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Bonuses/BonusEvent.h"
#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/ResourceValueProducerSpeedBonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Hazards {

using ::Vantor::Game::Bonuses::BonusEvent;
using ::Vantor::Game::Bonuses::BonusEventType;
using ::Vantor::Game::Bonuses::LevelObjectBonuses::Speed::ResourceValueProducerSpeedBonus;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType;

void DebuffableProductionBuilding::Describe(engine::TypeDescription<DebuffableProductionBuilding>& d) {
  d.Field("debuff", &DebuffableProductionBuilding::debuff);
  d.Optional("particles", &DebuffableProductionBuilding::particles);
}

void DebuffableProductionBuilding::OnFirstFrame() {
  objectProducer = engine::Ref<ObjectProducerComponent>(GetSceneObject().GetComponent<ObjectProducerComponent>());
  _bonuses.Listen(this, &DebuffableProductionBuilding::OnBonusEvent);
}

void DebuffableProductionBuilding::OnDestroyed() { _bonuses.Stop(); }

// Searches the level's speed bonuses for this very debuff object. Without a level or a debuff it
// answers false, which also ends a running hold.
bool DebuffableProductionBuilding::DebuffActive() const {
  const auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (!level || !debuff) return false;
  const auto active = level->GetBonuses<ResourceValueProducerSpeedBonus>();
  return std::find(active.begin(), active.end(), debuff) != active.end();
}

void DebuffableProductionBuilding::OnBonusEvent(const BonusEvent& event) {
  if (!debuff || event.Target() != debuff || event.EventSubtype() != BonusEventType::Activated) return;
  if (!objectProducer || objectProducer->ProducerState() != ObjectProducerEventType::StartProduce) return;
  if (particles) particles->SetActive(true);
  // Only one hold may run: an earlier routine would keep writing its own older progress against
  // the new one.
  if (_holding) StopRoutine(_holding);
  _holding = StartRoutine(HoldProgress(objectProducer->Progress()));
}

engine::Routine DebuffableProductionBuilding::HoldProgress(float progress) {
  // With progress 0.4, each pass writes 0.4 again and undoes what was gained since the last frame.
  // The producer is tested on each pass because it can disappear while the routine waits.
  while (DebuffActive() && objectProducer) {
    objectProducer->SetProgress(progress);
    co_await engine::NextFrame();
  }
  // Clears the handle so that the next activation does not try to stop a routine that has already
  // finished.
  _holding = {};
}

}  // namespace Level::Hazards

ENGINE_REGISTER_COMPONENT(Level::Hazards::DebuffableProductionBuilding, "DebuffableProductionBuilding")

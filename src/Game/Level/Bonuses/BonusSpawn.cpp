/*
 * Swaps a producer's freshly made pack for an improved one when the player has the ability. The
 * ability is read once, at creation; without it no listener is added. After that each Produced
 * event of the linked producer leads to a route check, a search of the pairs for the produced
 * template, and the replacement of the pack lying at the out position. The producer is then told
 * of the new object.
 */
#include "Game/Level/Bonuses/BonusSpawn.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Meta/MetaProfile.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Level::Bonuses {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType;

void BonusSpawn::Describe(engine::TypeDescription<BonusSpawn>& d) {
  d.Optional("resourceTag", &BonusSpawn::resourceTag);
  d.Optional("pairs", &BonusSpawn::pairs);
  d.Optional("objectProducer", &BonusSpawn::objectProducer);
}

void BonusSpawn::OnCreated() {
  // The counter must be exactly 1; 0 or 2 both switch the component off.
  if (Meta::MetaCounter(LUCKY_SPAWN) != 1) {
    SetEnabled(false);
    return;
  }
  EventManager::Instance()->AddEventListener<ObjectProducerEvent, &BonusSpawn::OnProducerEvent>(this);
  _listening = true;
}

void BonusSpawn::OnDestroyed() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<ObjectProducerEvent, &BonusSpawn::OnProducerEvent>(this);
}

void BonusSpawn::OnProducerEvent(const ObjectProducerEvent& event) {
  auto* producer = objectProducer.Get();
  if (!producer || event.Target() != producer || event.EventSubtype() != ObjectProducerEventType::Produced) return;
  auto* out = producer->OutPosition();
  if (!out) return;
  // The swap is dropped when the graph finds no route between the out and base positions. If the
  // producer has no base position or there is no graph, this check is skipped and the swap goes
  // ahead.
  if (auto* base = producer->BasePosition()) {
    auto* graph = ::Vantor::Game::NavGraph::NavGraph::ExistingInstance();
    if (graph && graph->GetPath(out->AffectedEdges(), base->AffectedEdges(), nullptr, false) >=
                     ::Vantor::Game::NavGraph::NavGraph::NoRoute) {
      return;
    }
  }
  const auto* produced = producer->ObjectsToBeProduced();
  if (!produced || produced->empty()) return;
  // Only the first entry of the producer's list is compared with the pairs.
  const engine::Template* normal = produced->front().ProducedObject();
  for (const ResourcePackPair& pair : pairs) {
    // A pair without an improved template is passed over, so a later pair for the same normal
    // template can still match.
    if (pair.normal != normal || !pair.improved) continue;
    const engine::Vector3 spot = out->GetSceneObject().GetTransform().Position();
    engine::World& world = GetSceneObject().GetWorld();
    engine::SceneObject* replaced = nullptr;
    for (engine::SceneObject* pack : world.FindObjectsWithTag(resourceTag)) {
      const engine::Vector3 at = pack->GetTransform().Position();
      // The pack is recognised by exactly equal x and y; z is ignored. The first match ends the
      // search. If none matches, the improved object is still created and replaced stays null.
      if (at.x == spot.x && at.y == spot.y) {
        replaced = pack;
        world.Destroy(pack);
        break;
      }
    }
    engine::SceneObject* improved = engine::Instantiate(*pair.improved, nullptr, spot);
    // A producer that waits for its goods to be gathered waits for the improved pack now; else the
    // plain pack's going would start the next one under it.
    if (improved) producer->ReplaceProducedObject(replaced, improved);
    // The first usable pair ends the work, so one event creates at most one improved object.
    return;
  }
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_COMPONENT(Level::Bonuses::BonusSpawn, "BonusSpawn")

/*
 * Follows the producer on the same object and mirrors its events in the pallet's animation. A
 * routine first waits for the production point, looks up the animator and both graph points, and
 * only then subscribes, so no event is handled before that lookup. Each event from this producer
 * recomputes isUnlocked; progress and finished goods take effect only while it is true.
 */
#include "Game/Level/Creatures/PalletController.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace Level::Creatures {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEvent;
using ::Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerEventType;
using ::Vantor::Game::NavGraph::NavGraph;
using ::Vantor::Game::NavGraph::NavGraphPoint;

// Shared by all pallets. Listeners tell them apart by the point passed along, as Mouse does by
// comparing it with its waypoint.
engine::Callbacks<NavGraphPoint*> PalletController::ResourceProducedHandler;

void PalletController::Describe(engine::TypeDescription<PalletController>&) {}

void PalletController::OnFirstFrame() {
  objectProducer = engine::Ref<ObjectProducerComponent>(GetSceneObject().GetComponent<ObjectProducerComponent>());
  StartRoutine(FindProductionPoint());
}

// The producer finds its out position when its state starts, which may be after this behaviour's
// first frame: look again at the end of each frame until there is one.
engine::Routine PalletController::FindProductionPoint() {
  while (true) {
    // Waiting at the top means that the continue below also passes through it; otherwise a missing
    // point would spin forever within one frame.
    co_await engine::EndOfFrame();
    // Tested after each wait, as the producer may have gone meanwhile. Without one the routine
    // ends and nothing is subscribed.
    if (!objectProducer) co_return;
    engine::SceneObject* point = objectProducer->GetProducrionPoint();
    if (!point) continue;
    const auto& children = point->GetTransform().Children();
    // Only the first child is searched. If there is no child, or it has no Animator,
    // palletAnimator stays empty and Play does nothing.
    if (!children.empty()) palletAnimator = engine::Ref<engine::Animator>(children.front()->GetSceneObject().GetComponent<engine::Animator>());
    Play("idle");
    palletPoint = engine::Ref<NavGraphPoint>(objectProducer->OutPosition());
    basePoint = engine::Ref<NavGraphPoint>(objectProducer->BasePosition());
    EventManager::Instance()->AddEventListener<ObjectProducerEvent, &PalletController::OnProducerEvent>(this);
    _listening = true;
    co_return;
  }
}

void PalletController::OnDestroyed() {
  Play("idle");
  // Still false when the object is destroyed before the production point was found, as there is
  // then no subscription to remove.
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) bus->RemoveEventListener<ObjectProducerEvent, &PalletController::OnProducerEvent>(this);
}

bool PalletController::Reachable() const {
  NavGraph* graph = NavGraph::ExistingInstance();
  if (!graph || !palletPoint || !basePoint) return false;
  // Any result below NoRoute counts as reachable. A missing graph or end point has already counted
  // as unreachable.
  return graph->GetPath(palletPoint->AffectedEdges(), basePoint->AffectedEdges(), nullptr, false) < NavGraph::NoRoute;
}

void PalletController::Play(const char* state) {
  if (palletAnimator) palletAnimator->Play(state);
}

void PalletController::OnProducerEvent(const ObjectProducerEvent& event) {
  if (!objectProducer || event.Target() != objectProducer.Get()) return;
  // Recomputed on each event, so a route opened or cut during production counts from the next
  // event on.
  isUnlocked = Reachable();
  switch (event.EventSubtype()) {
    case ObjectProducerEventType::StartProduce:
      Play("work");
      break;
    case ObjectProducerEventType::UpdateProgress:
      if (!isUnlocked) break;
      // Covers a pallet still idle when progress arrives. Testing for "idle" keeps "work" from
      // being restarted on each update.
      if (palletAnimator && palletAnimator->GetCurrentAnimatorStateInfo(0).IsName("idle")) Play("work");
      if (palletAnimator) palletAnimator->SetFloat("WorkProgress", objectProducer->Progress());
      break;
    case ObjectProducerEventType::Produced:
      if (!isUnlocked) break;
      Play("work end");
      if (palletAnimator) palletAnimator->SetFloat("WorkProgress", 0.0f);
      // The mice hear only of goods on a reachable pallet; Produced on a locked one breaks out
      // above.
      ResourceProducedHandler.Raise(palletPoint.Get());
      break;
  }
}

}  // namespace Level::Creatures

ENGINE_REGISTER_COMPONENT(Level::Creatures::PalletController, "PalletController")

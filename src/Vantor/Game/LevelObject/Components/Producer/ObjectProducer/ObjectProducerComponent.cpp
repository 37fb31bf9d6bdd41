/*
 * Creates the products of a finished cycle and decides when the next cycle starts. The base
 * routine calls Produce when progress reaches 1; Produce ends that routine through StopProducing,
 * so any repeat is started from here, either at once by Produce or later by OnGatheringEvent. The
 * two share _producedObjects, the list of what still has to be gathered. Activation registers the
 * bonus and gathering listeners and looks up the navigation points, and deactivation removes the
 * listeners again.
 */
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Vantor/Game/Bonuses/LevelObjectBonuses/Speed/ObjectProducerSpeedBonus.h"
#include "Vantor/Game/NavGraph/NavGraph.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

using ::Vantor::Common::Events::EventManager;
using SpeedBonus = Bonuses::LevelObjectBonuses::Speed::ObjectProducerSpeedBonus;

namespace {

// Straight-line distance, so FindOutPosition picks the nearest point through the air and not by
// route length. Offsets of 3, 4 and 0 give 5.
float DistanceBetween(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void ObjectProducerComponent::Describe(engine::TypeDescription<ObjectProducerComponent>& d) {
  d.Base<BaseProducerComponent>();
}

void ObjectProducerComponent::OnCreated() {
  BaseProducerComponent::OnCreated();
  _producedObjects.clear();
  _outPosition = nullptr;
}

const std::vector<ProducedObjectDescription>* ObjectProducerComponent::ObjectsToBeProduced() const {
  return CurrentState() ? &CurrentState()->Objects() : nullptr;
}

engine::SceneObject* ObjectProducerComponent::GetProducrionPoint() const {
  NavGraph::NavGraphPoint* point = _outPosition.Get();
  return point ? &point->GetSceneObject() : nullptr;
}

// Destroyed objects leave empty references in the list until it is next cleaned, so they are
// filtered out here. The list's own size can therefore be larger than this result.
std::vector<engine::SceneObject*> ObjectProducerComponent::ProducedObjects() const {
  std::vector<engine::SceneObject*> objects;
  for (const auto& object : _producedObjects) {
    if (object) objects.push_back(object.Get());
  }
  return objects;
}

// RefreshSpeedModifier calls the base version of this method by its qualified name, which passes
// the value to the animator without coming back into this override.
void ObjectProducerComponent::RefreshResultSpeedBonus() { RefreshSpeedModifier<SpeedBonus>(); }

void ObjectProducerComponent::StartProducing() {
  // The routine is already set up when StartProduce goes out, so a listener that calls
  // StopProducing ends this new cycle and not the one before it.
  BaseProducerComponent::StartProducing();
  _producerState = ObjectProducerEventType::StartProduce;
  Dispatch(ObjectProducerEventType::StartProduce);
}

void ObjectProducerComponent::ActivateCurrentState() {
  // In a started level this already begins a cycle and announces StartProduce, before the lookups
  // below. The routine waits 0.1 s before its first step, so that step already uses the speed
  // computed at the end of this method.
  BaseProducerComponent::ActivateCurrentState();
  if (!_listeningOwnEvents) {
    auto* bus = EventManager::Instance();
    bus->AddEventListener<Bonuses::BonusEvent, &ObjectProducerComponent::OnBonusEvent>(this);
    bus->AddEventListener<LevelObjectEvent, &ObjectProducerComponent::OnGatheringEvent>(this);
    _listeningOwnEvents = true;
  }
  // Products of an earlier activation are forgotten, so gathering them later no longer starts a
  // cycle.
  _producedObjects.clear();
  if (const ObjectProducerComponentState* state = CurrentState()) {
    // An empty tag skips the lookup and keeps the point already held, for instance one given
    // through SetOutPosition.
    if (!state->NearestPointTag().empty()) FindOutPosition(state->NearestPointTag());
    if (!state->BasePointTag().empty()) FindBasePosition(state->BasePointTag());
  }
  RefreshResultSpeedBonus();
}

void ObjectProducerComponent::DeactivateCurrentState() {
  BaseProducerComponent::DeactivateCurrentState();
  StopListeningOwnEvents();
}

void ObjectProducerComponent::StopListeningOwnEvents() {
  if (!_listeningOwnEvents) return;
  // Without a bus there is nothing to unregister from, and only the flag is reset.
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<Bonuses::BonusEvent, &ObjectProducerComponent::OnBonusEvent>(this);
    bus->RemoveEventListener<LevelObjectEvent, &ObjectProducerComponent::OnGatheringEvent>(this);
  }
  _listeningOwnEvents = false;
}

// Only the nearest tagged object counts: if it has no navigation point the out position becomes
// empty, and no farther object is tried. With no tagged object at all the previous out position
// stays. On a tie the first one found wins, so distances 5, 3, 3 select the second.
void ObjectProducerComponent::FindOutPosition(const std::string& tag) {
  const engine::Vector3 own = GetSceneObject().GetTransform().Position();
  engine::SceneObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (engine::SceneObject* candidate : GetSceneObject().GetWorld().FindObjectsWithTag(tag)) {
    const float distance = DistanceBetween(candidate->GetTransform().Position(), own);
    if (!nearest || distance < nearestDistance) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  if (nearest) _outPosition = nearest->GetComponent<NavGraph::NavGraphPoint>();
}

void ObjectProducerComponent::FindBasePosition(const std::string& tag) {
  // Cleared first, so a tag without a match leaves no base and BaseReachable then answers true.
  _basePosition = nullptr;
  for (engine::SceneObject* candidate : GetSceneObject().GetWorld().FindObjectsWithTag(tag)) {
    if (auto* point = candidate->GetComponent<NavGraph::NavGraphPoint>()) {
      _basePosition = point;
      return;
    }
  }
}

bool ObjectProducerComponent::BaseReachable() const {
  NavGraph::NavGraphPoint* out = _outPosition.Get();
  NavGraph::NavGraphPoint* base = _basePosition.Get();
  // Without a base there is nowhere the products must reach, so the test is skipped.
  if (!out || !base) return true;
  NavGraph::NavGraph* graph = NavGraph::NavGraph::ExistingInstance();
  if (!graph) return true;
  return graph->GetPath(out->AffectedEdges(), base->AffectedEdges(), nullptr, false) < NavGraph::NavGraph::NoRoute;
}

// Positions are handed out in a circle: with two positions, three objects get 0, 1 and 0. The
// index moves on even when the chosen spot no longer exists; that object appears at the producer
// and the next one tries the following spot.
engine::Vector3 ObjectProducerComponent::PlaceFor(const ObjectProducerComponentState& state, size_t& positionIndex) {
  if (NavGraph::NavGraphPoint* out = _outPosition.Get()) return out->GetSceneObject().GetTransform().Position();
  const auto& positions = state.Positions();
  if (!positions.empty()) {
    const engine::SceneObject* spot = positions[positionIndex].Get();
    positionIndex = (positionIndex + 1) % positions.size();
    if (spot) return spot->GetTransform().Position();
  }
  engine::Log::Warning("ObjectProducerComponent on \"" + GetSceneObject().Name() +
                       "\": no position and no out position for the produced object; it appears at the producer");
  return GetSceneObject().GetTransform().Position();
}

// Call this before the old object is disabled. Its Disabled event removes it from the list and, if
// it was the last one, starts the next cycle. An old object that is not listed leads to the
// replacement being added as a further object to wait for.
void ObjectProducerComponent::ReplaceProducedObject(const engine::SceneObject* old, engine::SceneObject* replacement) {
  if (!replacement) return;
  for (auto& object : _producedObjects) {
    if (object.Get() == old) {
      object = engine::Ref<engine::SceneObject>(replacement);
      return;
    }
  }
  _producedObjects.emplace_back(replacement);
}

void ObjectProducerComponent::Produce() {
  const ObjectProducerComponentState* state = CurrentState();
  // The route is tested again at the end of every cycle, so creation resumes once a path exists.
  // This branch restarts whatever the state's kind, so a one-time state also keeps trying.
  if (!BaseReachable()) {
    _producerState = ObjectProducerEventType::Produced;
    Dispatch(ObjectProducerEventType::Produced);
    StopProducing();
    _producedObjects.clear();
    if (Active()) StartProducing();
    return;
  }
  if (state) {
    engine::Transform* parentTransform = GetSceneObject().GetTransform().Parent();
    engine::SceneObject* parent = parentTransform ? &parentTransform->GetSceneObject() : nullptr;
    // A copy: creating objects runs their hooks, which may switch this component's state.
    const std::vector<ProducedObjectDescription> descriptions = state->Objects();
    size_t positionIndex = 0;
    for (const ProducedObjectDescription& description : descriptions) {
      // Skipped before PlaceFor is called, so an entry without a template uses up no position.
      if (!description.ProducedObject()) continue;
      const engine::Vector3 place = CurrentState() ? PlaceFor(*CurrentState(), positionIndex)
                                                   : GetSceneObject().GetTransform().Position();
      engine::SceneObject* made = engine::Instantiate(*description.ProducedObject(), parent, place);
      if (!made) continue;
      // Listed before its state is set, so that a Disabled event raised by that change already
      // finds the object.
      _producedObjects.emplace_back(made);
      // An empty state name keeps the state the template was authored with.
      if (auto* levelObject = made->GetComponent<Vantor::Game::LevelObject::LevelObject>();
          levelObject && !description.LevelObjectStateName().empty()) {
        levelObject->SetCurrentStateName(description.LevelObjectStateName());
      }
    }
  }
  _producerState = ObjectProducerEventType::Produced;
  Dispatch(ObjectProducerEventType::Produced);
  // Also ends a cycle that a listener or OnGatheringEvent started during this call; the checks
  // below alone decide about the next one.
  StopProducing();
  // Read again because hooks and Produced listeners may have switched the state or deactivated the
  // producer.
  state = CurrentState();
  if (!Active() || !state) return;
  const bool nothingToGather = ProducedObjects().empty();
  if (state->StateType() == BaseProducerComponentStateType::ContinuousProducingWithoutWaitGathering ||
      (state->StateType() == BaseProducerComponentStateType::ContinuousProducingWithWaitGathering && nothingToGather)) {
    // A waiting producer whose cycle left nothing to gather would otherwise wait for ever.
    _producedObjects.clear();
    StartProducing();
  }
}

void ObjectProducerComponent::OnGatheringEvent(const LevelObjectEvent& event) {
  if (event.EventSubtype() != LevelObjectEventType::Disabled || !event.Target()) return;
  engine::SceneObject* gone = &event.Target()->GetSceneObject();
  const auto found = std::find_if(_producedObjects.begin(), _producedObjects.end(),
                                  [gone](const engine::Ref<engine::SceneObject>& object) { return object.Get() == gone; });
  if (found == _producedObjects.end()) return;
  _producedObjects.erase(found);
  // Objects destroyed without announcing themselves are gone too.
  std::erase_if(_producedObjects, [](const engine::Ref<engine::SceneObject>& object) { return !object; });
  const ObjectProducerComponentState* state = CurrentState();
  // Of three products, the first two Disabled events only shorten the list and the third starts
  // the cycle. A one-time state stays idle until it is activated again.
  if (_producedObjects.empty() && state && state->StateType() != BaseProducerComponentStateType::OneTimeProducing) {
    StartProducing();
  }
}

void ObjectProducerComponent::DispatchUpdateEvent() { Dispatch(ObjectProducerEventType::UpdateProgress); }

void ObjectProducerComponent::Dispatch(ObjectProducerEventType eventType) {
  EventManager::Instance()->DispatchEvent(ObjectProducerEvent(eventType, this));
}

// The product is computed afresh, and progress already made is kept. For a 10 s cycle at normal
// time scale, a 0.1 s step adds 0.01 at modifier 1 and 0.02 at modifier 2.
void ObjectProducerComponent::OnBonusEvent(const Bonuses::BonusEvent& event) {
  if (ConcernsThis<SpeedBonus>(event)) RefreshResultSpeedBonus();
}

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer

ENGINE_REGISTER_COMPONENT(Vantor::Game::LevelObject::Components::Producer::ObjectProducer::ObjectProducerComponent,
                          "ObjectProducerComponent")

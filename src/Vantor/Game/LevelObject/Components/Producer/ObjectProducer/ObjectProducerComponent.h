#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/Components/Producer/BaseProducerComponent.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerComponentState.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ObjectProducerEvent.h"
#include "Vantor/Game/NavGraph/NavGraphPoint.h"
#include "engine/Ref.h"

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

// Creates new level objects from templates at the end of a cycle (a tree dropping fruit, a pen
// releasing an animal). They appear at the out position (the navigation point of the nearest object
// tagged NearestPointTag) or, without one, at the authored positions in turn. Depending on the
// state's kind the next cycle starts at once, once every object of the last cycle has been gathered
// (disabled or destroyed), or never. When the base position cannot be reached from the out
// position nothing is created, Produced is still announced and a new cycle starts.
class ObjectProducerComponent : public BaseProducerComponent<ObjectProducerComponentState> {
 public:
  // Authored fields: those of BaseProducerComponent.
  static void Describe(engine::TypeDescription<ObjectProducerComponent>& d);

  void OnCreated() override;

  // What a cycle of the current state creates; none while inactive.
  const std::vector<ProducedObjectDescription>* ObjectsToBeProduced() const;
  // The out position's scene object, or none.
  engine::SceneObject* GetProducrionPoint() const;
  // Completes the running cycle at its next step.
  void FinishProducing() { SetProgress(1.0f); }
  // Another object takes the place of one this producer made (a better pack swapped in for the
  // plain one): the producer waits for the new one to be gathered instead.
  void ReplaceProducedObject(const engine::SceneObject* old, engine::SceneObject* replacement);

  ObjectProducerEventType ProducerState() const { return _producerState; }
  NavGraph::NavGraphPoint* BasePosition() const { return _basePosition.Get(); }
  void SetBasePosition(NavGraph::NavGraphPoint* point) { _basePosition = point; }
  NavGraph::NavGraphPoint* OutPosition() const { return _outPosition.Get(); }
  void SetOutPosition(NavGraph::NavGraphPoint* point) { _outPosition = point; }
  // The objects of the last cycle that still exist (and are enabled).
  std::vector<engine::SceneObject*> ProducedObjects() const;

  void RefreshResultSpeedBonus() override;
  void StartProducing() override;

 protected:
  void ActivateCurrentState() override;
  void DeactivateCurrentState() override;
  void Produce() override;
  void DispatchUpdateEvent() override;

 private:
  void OnBonusEvent(const Bonuses::BonusEvent& event);
  void OnGatheringEvent(const LevelObjectEvent& event);
  void StopListeningOwnEvents();
  void FindOutPosition(const std::string& tag);
  void FindBasePosition(const std::string& tag);
  // Whether the base position can be reached from the out position; true when either is missing.
  bool BaseReachable() const;
  engine::Vector3 PlaceFor(const ObjectProducerComponentState& state, size_t& positionIndex);
  void Dispatch(ObjectProducerEventType eventType);

  std::vector<engine::Ref<engine::SceneObject>> _producedObjects;
  engine::Ref<NavGraph::NavGraphPoint> _basePosition;
  engine::Ref<NavGraph::NavGraphPoint> _outPosition;
  ObjectProducerEventType _producerState = ObjectProducerEventType::StartProduce;
  bool _listeningOwnEvents = false;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer

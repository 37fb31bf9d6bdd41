#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/Components/Producer/BaseProducerComponentState.h"
#include "Vantor/Game/LevelObject/Components/Producer/ObjectProducer/ProducedObjectDescription.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer {

// A producing state of an object producer: what one cycle creates and where it appears.
class ObjectProducerComponentState : public BaseProducerComponentState {
 public:
  ObjectProducerComponentState() = default;
  ObjectProducerComponentState(LevelObjectStatesList states, BaseProducerComponentStateType type, float time,
                               std::vector<ProducedObjectDescription> objects)
      : BaseProducerComponentState(std::move(states), type, time), _objects(std::move(objects)) {}

  // Authored fields: those of BaseProducerComponentState, positions, nearestPointTag, basePointTag, objects.
  static void Describe(engine::TypeDescription<ObjectProducerComponentState>& d);

  // Spots where new objects appear, in turn, when there is no out position.
  const std::vector<engine::Ref<engine::SceneObject>>& Positions() const { return _positions; }
  // An engine tag: the nearest tagged object's navigation point becomes the out position.
  const std::string& NearestPointTag() const { return _nearestPointTag; }
  // An engine tag: the first tagged object with a navigation point becomes the base position.
  const std::string& BasePointTag() const { return _basePointTag; }
  const std::vector<ProducedObjectDescription>& Objects() const { return _objects; }

  void SetPositions(std::vector<engine::Ref<engine::SceneObject>> positions) { _positions = std::move(positions); }
  void SetPointTags(std::string nearestPointTag, std::string basePointTag) {
    _nearestPointTag = std::move(nearestPointTag);
    _basePointTag = std::move(basePointTag);
  }

 private:
  std::vector<engine::Ref<engine::SceneObject>> _positions;
  std::string _nearestPointTag;
  std::string _basePointTag;
  std::vector<ProducedObjectDescription> _objects;
};

}  // namespace Vantor::Game::LevelObject::Components::Producer::ObjectProducer

#pragma once

#include <string>

#include "engine/Vector3.h"

namespace engine {
class Template;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Vantor::Game::LevelObject {

// One possible outcome of a state transition: the state to go to, or a template whose copy takes
// the object's place in that state; an empty state name removes the object. The object first moves
// by the offset.
class StateTransitionDescription {
 public:
  StateTransitionDescription() = default;
  StateTransitionDescription(std::string targetStateName, const engine::Template* targetLevelObject = nullptr,
                             engine::Vector3 transformOffset = {})
      : _targetLevelObject(targetLevelObject), _targetStateName(std::move(targetStateName)), _transformOffset(transformOffset) {}

  // Authored fields: targetLevelObject, targetStateName, transformOffset.
  static void Describe(engine::TypeDescription<StateTransitionDescription>& d);

  const engine::Template* TargetLevelObject() const { return _targetLevelObject; }
  const std::string& TargetStateName() const { return _targetStateName; }
  engine::Vector3 TransformOffset() const { return _transformOffset; }

 private:
  const engine::Template* _targetLevelObject = nullptr;
  std::string _targetStateName;
  engine::Vector3 _transformOffset{};
};

}  // namespace Vantor::Game::LevelObject

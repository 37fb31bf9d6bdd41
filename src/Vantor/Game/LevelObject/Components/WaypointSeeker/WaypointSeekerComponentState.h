#pragma once

#include <cstdint>

#include "Vantor/Game/LevelObject/Components/BaseComponentState.h"
#include "Vantor/Utils/Tags/TagCollection.h"
#include "engine/Vector3.h"

namespace Vantor::Game::LevelObject::Components::WaypointSeeker {

enum class WaypointSeekerComponentStateType : std::int32_t {
  Base = 0,
};

// Settings of a seeker that has no behaviour: carried as authored, used by nothing.
class WaypointSeekerComponentState : public BaseComponentState<WaypointSeekerComponentStateType> {
 public:
  // Authored fields: those of BaseComponentState, targetTags, seekingRadius, seekingPoint.
  static void Describe(engine::TypeDescription<WaypointSeekerComponentState>& d);

  const Utils::Tags::TagCollection& TargetTags() const { return _targetTags; }
  float SeekingRadius() const { return _seekingRadius; }
  engine::Vector3 SeekingPoint() const { return _seekingPoint; }

 private:
  Utils::Tags::TagCollection _targetTags;
  float _seekingRadius = 0.0f;
  engine::Vector3 _seekingPoint{};
};

}  // namespace Vantor::Game::LevelObject::Components::WaypointSeeker

#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::Resources {
class ResourceValue;
}

namespace Vantor::Game::LevelObject::Components::Runner {

class RunnerComponent;

enum class RunnerBackpackEventType : std::int32_t {
  ResourcesMovedToTheLevel = 0,
};

// A runner emptied its backpack into the level. Resources lists the delivered records, in the order
// the runner received them; they belong to the sender and are valid while the event is delivered.
class RunnerBackpackEvent : public ::Vantor::Common::Events::BaseEvent<RunnerBackpackEventType, RunnerComponent*> {
 public:
  RunnerBackpackEvent(RunnerBackpackEventType eventSubtype, RunnerComponent* target,
                      std::vector<const ::Vantor::Game::Resources::ResourceValue*> resources)
      : BaseEvent(eventSubtype, target), _resources(std::move(resources)) {}

  const std::vector<const ::Vantor::Game::Resources::ResourceValue*>& Resources() const { return _resources; }

 private:
  std::vector<const ::Vantor::Game::Resources::ResourceValue*> _resources;
};

}  // namespace Vantor::Game::LevelObject::Components::Runner

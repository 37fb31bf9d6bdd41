#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace Vantor::Game::NavGraph {

class NavGraph;

enum class NavGraphEventType : std::int32_t {
  BlockersUpdated = 0,
};

// A point was added to or removed from the navigation graph.
class NavGraphEvent : public ::Vantor::Common::Events::BaseEvent<NavGraphEventType, NavGraph*> {
 public:
  NavGraphEvent(NavGraphEventType eventSubtype, NavGraph* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Vantor::Game::NavGraph

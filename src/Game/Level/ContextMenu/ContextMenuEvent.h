#pragma once

#include <cstdint>

#include "Vantor/Common/Events/BaseEvent.h"

namespace engine {
class SceneObject;
}

namespace Level::ContextMenu {

enum class ContextMenuEventType : std::int32_t {
  Show = 0,
  NO_RESOURCE = 1,
};

// The context menu opened (its target is the menu's own scene object).
class ContextMenuEvent : public ::Vantor::Common::Events::BaseEvent<ContextMenuEventType, engine::SceneObject*> {
 public:
  ContextMenuEvent(ContextMenuEventType eventSubtype, engine::SceneObject* target) : BaseEvent(eventSubtype, target) {}
};

}  // namespace Level::ContextMenu

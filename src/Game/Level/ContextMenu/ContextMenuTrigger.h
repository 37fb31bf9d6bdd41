#pragma once

#include "Game/Level/ContextMenu/ContextMenuEvent.h"
#include "Vantor/Common/Triggers/Trigger.h"

namespace engine {
class SceneObject;
}

namespace Level::ContextMenu {

// Counts the ring menu's openings: every ContextMenuEvent fits.
class ContextMenuTrigger
    : public ::Vantor::Common::Triggers::Trigger<ContextMenuEvent, ContextMenuEventType, engine::SceneObject> {
 public:
  // Authored fields: those of Trigger.
  static void Describe(engine::TypeDescription<ContextMenuTrigger>& d);

  bool EventFitsConditions(const ContextMenuEvent* event, const Handler& handler) const override;
};

}  // namespace Level::ContextMenu

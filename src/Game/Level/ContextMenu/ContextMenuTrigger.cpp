/*
 * Supplies the trigger's condition and registers the trigger and its event types for content. The
 * condition ignores both the event and the handler, so by itself it lets NO_RESOURCE pass as well
 * as Show.
 */
#include "Game/Level/ContextMenu/ContextMenuTrigger.h"

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "engine/content/Registration.h"

namespace Level::ContextMenu {

void ContextMenuTrigger::Describe(engine::TypeDescription<ContextMenuTrigger>& d) { d.Base<Trigger>(); }

bool ContextMenuTrigger::EventFitsConditions(const ContextMenuEvent*, const Handler&) const { return true; }

}  // namespace Level::ContextMenu

ENGINE_REGISTER_ENUM(Level::ContextMenu::ContextMenuEventType, "ContextMenuEventType",
                     {{"Show", Level::ContextMenu::ContextMenuEventType::Show},
                      {"NO_RESOURCE", Level::ContextMenu::ContextMenuEventType::NO_RESOURCE}})
ENGINE_REGISTER_ASSET(Level::ContextMenu::ContextMenuTrigger, "ContextMenuTrigger")

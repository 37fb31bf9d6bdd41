/*
 * Supplies Trigger with a condition that holds for any mouse event, and registers the trigger and
 * its event type for content.
 */
#include "Game/Level/MouseTrigger.h"

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "engine/content/Registration.h"

namespace Level {

void MouseTrigger::Describe(engine::TypeDescription<MouseTrigger>& d) { d.Base<Trigger>(); }

// Neither argument is read, so a null event fits too.
bool MouseTrigger::EventFitsConditions(const MouseEvent*, const Handler&) const { return true; }

}  // namespace Level

ENGINE_REGISTER_ENUM(Level::MouseEventType, "MouseEventType", {{"Eated", Level::MouseEventType::Eated}})
ENGINE_REGISTER_ASSET(Level::MouseTrigger, "MouseTrigger")

/*
 * Provides a trigger asset that takes druid events without any condition of its own.
 */
#include "Game/Level/DruidTrigger.h"

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "engine/content/Registration.h"

namespace Level {

void DruidTrigger::Describe(engine::TypeDescription<DruidTrigger>& d) { d.Base<Trigger>(); }

// Neither argument is read, so an event without a target fits just as well as one with a druid.
bool DruidTrigger::EventFitsConditions(const DruidEvent*, const Handler&) const { return true; }

}  // namespace Level

ENGINE_REGISTER_ENUM(Level::DruidEventType, "DruidEventType",
                     {{"Processing", Level::DruidEventType::Processing}, {"Update", Level::DruidEventType::Update}, {"Fire", Level::DruidEventType::Fire}})
ENGINE_REGISTER_ASSET(Level::DruidTrigger, "DruidTrigger")

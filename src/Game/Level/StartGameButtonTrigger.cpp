/*
 * Gives the start-button trigger a condition that holds for every event, and registers the trigger
 * and its event type with the engine.
 */
#include "Game/Level/StartGameButtonTrigger.h"

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "engine/content/Registration.h"

namespace Level {

void StartGameButtonTrigger::Describe(engine::TypeDescription<StartGameButtonTrigger>& d) { d.Base<Trigger>(); }

// Neither argument is read, so the handler has no say in the result.
bool StartGameButtonTrigger::EventFitsConditions(const StartGameButtonEvent*, const Handler&) const { return true; }

}  // namespace Level

ENGINE_REGISTER_ENUM(Level::StartGameButtonEventType, "StartGameButtonEventType",
                     {{"ClickToStart", Level::StartGameButtonEventType::ClickToStart}})
ENGINE_REGISTER_ASSET(Level::StartGameButtonTrigger, "StartGameButtonTrigger")

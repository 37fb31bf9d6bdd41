/*
 * Lets a trigger count level events, adding neither fields nor conditions to those of the Trigger
 * base. It also registers the names by which content refers to the event types.
 */
#include "Vantor/Game/Level/LevelTrigger.h"

#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Level {

void LevelTrigger::Describe(engine::TypeDescription<LevelTrigger>& d) { d.Base<Trigger>(); }

bool LevelTrigger::EventFitsConditions(const LevelEvent*, const Handler&) const { return true; }

}  // namespace Vantor::Game::Level

// The strings are what content spells out, so renaming one breaks the assets that use it. A new
// enum value needs an entry here before content can name it.
ENGINE_REGISTER_ENUM(Vantor::Game::Level::LevelEventType, "LevelEventType",
                     {{"LevelStarted", Vantor::Game::Level::LevelEventType::LevelStarted},
                      {"LevelPaused", Vantor::Game::Level::LevelEventType::LevelPaused},
                      {"LevelUnpaused", Vantor::Game::Level::LevelEventType::LevelUnpaused},
                      {"LevelComplete", Vantor::Game::Level::LevelEventType::LevelComplete},
                      {"LevelFailed", Vantor::Game::Level::LevelEventType::LevelFailed}})
ENGINE_REGISTER_ASSET(Vantor::Game::Level::LevelTrigger, "LevelTrigger")

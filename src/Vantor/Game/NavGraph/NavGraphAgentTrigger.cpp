/*
 * Ties the trigger asset to content and makes its handler, which does the checking. The tag must
 * be declared with Field, since the handler finds its target places through it.
 */
#include "Vantor/Game/NavGraph/NavGraphAgentTrigger.h"

#include "Vantor/Game/NavGraph/NavGraphAgentTriggerHandler.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::NavGraph {

void NavGraphAgentTrigger::Describe(engine::TypeDescription<NavGraphAgentTrigger>& d) {
  d.Base<TriggerWithLevelObject>();
  d.Field("targetPointTag", &NavGraphAgentTrigger::_targetPointTag);
}

std::unique_ptr<Common::Triggers::ITriggerHandler> NavGraphAgentTrigger::MakeHandler(
    LevelObject::LevelObject* levelObject) const {
  // A null levelObject is passed on as it is; the handler then finds no agent and never counts.
  return std::make_unique<NavGraphAgentTriggerHandler>(NeededCount(), EventType(), this, levelObject);
}

}  // namespace Vantor::Game::NavGraph

ENGINE_REGISTER_ASSET(Vantor::Game::NavGraph::NavGraphAgentTrigger, "NavGraphAgentTrigger")

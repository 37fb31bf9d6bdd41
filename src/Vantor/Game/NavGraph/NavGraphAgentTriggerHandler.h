#pragma once

#include <vector>

#include "Vantor/Game/LevelObject/TriggerWithLevelObjectHandler.h"
#include "Vantor/Game/NavGraph/NavGraphEvent.h"
#include "engine/Ref.h"

namespace Vantor::Game::NavGraph {

class NavGraphAgent;
class NavGraphAgentTrigger;
class NavGraphPoint;

// The handler of a NavGraphAgentTrigger: the unit's agent and the points on every object carrying
// the trigger's tag (looked up once, when the handler is made). Each check counts at most once: when
// any of the points that still exist can be reached from where the agent last stood.
class NavGraphAgentTriggerHandler
    : public LevelObject::TriggerWithLevelObjectHandler<NavGraphEvent, NavGraphEventType, NavGraph> {
 public:
  NavGraphAgentTriggerHandler(int neededCount, NavGraphEventType eventType, const NavGraphAgentTrigger* trigger,
                              LevelObject::LevelObject* targetLevelObject);

  void Start() override;
  void OnEvent(const NavGraphEvent& event) override;

 private:
  void CheckPath();

  engine::Ref<NavGraphAgent> _navGraphAgent;
  // One entry per tagged object; none for an object without a point.
  std::vector<engine::Ref<NavGraphPoint>> _navGraphPoints;
};

}  // namespace Vantor::Game::NavGraph

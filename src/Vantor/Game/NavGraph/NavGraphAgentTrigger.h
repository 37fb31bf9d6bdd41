#pragma once

#include <string>

#include "Vantor/Game/LevelObject/TriggerWithLevelObject.h"
#include "Vantor/Game/NavGraph/NavGraphEvent.h"

namespace Vantor::Game::NavGraph {

// Completes once the owning unit can reach, along the graph, a place carrying the engine tag
// TargetPointTag; checked when the handler starts and again whenever obstacles change. Used with the
// target type TriggerOwner, so that its handler is made for the unit; the counting is the handler's
// alone (the generic test never accepts an event).
class NavGraphAgentTrigger
    : public LevelObject::TriggerWithLevelObject<NavGraphEvent, NavGraphEventType, NavGraph> {
 public:
  // Authored fields: those of TriggerWithLevelObject and targetPointTag.
  static void Describe(engine::TypeDescription<NavGraphAgentTrigger>& d);

  const std::string& TargetPointTag() const { return _targetPointTag; }

  LevelObject::LevelObject* GetEventLevelObject(const NavGraphEvent*) const override { return nullptr; }
  bool EventFitsConditions(const NavGraphEvent*, const Handler&) const override { return false; }

 protected:
  std::unique_ptr<Common::Triggers::ITriggerHandler> MakeHandler(LevelObject::LevelObject* levelObject) const override;

 private:
  std::string _targetPointTag;
};

}  // namespace Vantor::Game::NavGraph

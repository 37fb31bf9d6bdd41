#pragma once

#include <vector>

#include "Vantor/Common/Triggers/Trigger.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"

namespace Vantor::Common::Triggers {

// A compound condition: complete when every one of its part triggers has completed, in any order.
class MultiTrigger : public Trigger<TriggerHandlerEvent, TriggerHandlerEventType, ITriggerHandler> {
 public:
  // Authored fields: those of Trigger and triggers (the parts).
  static void Describe(engine::TypeDescription<MultiTrigger>& d);

  std::unique_ptr<ITriggerHandler> GetHandler() const override;
  bool EventFitsConditions(const TriggerHandlerEvent* event, const Handler& handler) const override;
  // A part that needs an owner cannot be made by a compound trigger, so none does.
  const std::vector<const BaseTrigger*>& Triggers() const { return _triggers; }
  // True when this trigger is, directly or through other compound triggers, a part of itself.
  bool IsPartOfItself() const;

 private:
  std::vector<const BaseTrigger*> _triggers;
};

}  // namespace Vantor::Common::Triggers

#pragma once

#include <memory>
#include <vector>

#include "Vantor/Common/Triggers/TriggerHandler.h"

namespace Vantor::Common::Triggers {

class MultiTrigger;

// One handler per part of a MultiTrigger, in the order of its parts. It counts once each time a
// part completes and finds every part complete.
class MultiTriggerHandler : public TriggerHandler<TriggerHandlerEvent, TriggerHandlerEventType, ITriggerHandler> {
 public:
  MultiTriggerHandler(int neededCount, TriggerHandlerEventType eventType, const MultiTrigger* trigger);

  void Start() override;
  void Stop() override;
  void OnEvent(const TriggerHandlerEvent& event) override;

  const std::vector<std::unique_ptr<ITriggerHandler>>& TriggerHandlers() const { return _triggerHandlers; }

 private:
  std::vector<std::unique_ptr<ITriggerHandler>> _triggerHandlers;
  // How many parts have been started in this run. A part that has not been started yet may still
  // report the completion of an earlier run, so it never counts as complete.
  size_t _startedParts = 0;
};

}  // namespace Vantor::Common::Triggers

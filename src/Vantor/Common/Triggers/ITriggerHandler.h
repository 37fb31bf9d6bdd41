#pragma once

namespace Vantor::Common::Triggers {

// The running instance of a trigger: counts fitting events between Start and Stop and announces
// its progress and completion as TriggerHandlerEvents.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual int NeededCount() const = 0;
  virtual bool IsComplete() const = 0;
  virtual int CurrentCount() const = 0;
  // Begins (or begins again) counting from zero.
  virtual void Start() = 0;
  // Stops listening; the count and the completion stay readable.
  virtual void Stop() = 0;
};

}  // namespace Vantor::Common::Triggers

#pragma once

#include <memory>

#include "Vantor/Common/Triggers/BaseTrigger.h"
#include "Vantor/Common/Triggers/ITriggerHandler.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"
#include "Vantor/Game/Level/LevelConditionEvent.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::Level {

// A goal, a loss, a dialog or a tutorial step of a level: a trigger whose progress and completion
// are announced as LevelConditionEvents while the condition listens.
//
// Conditions are authored inside the level's configuration, an asset shared by every play of the
// level, so their run-time state (the handler and the completion mark) starts again with each
// play: the mark is cleared whenever a new handler is made.
class LevelCondition {
 public:
  LevelCondition() = default;
  explicit LevelCondition(const Common::Triggers::BaseTrigger* trigger) : _trigger(trigger) {}
  virtual ~LevelCondition();
  // Conditions are moved only while content is read, before they listen: a move carries the
  // authored fields and leaves the run-time state fresh.
  LevelCondition(LevelCondition&& other) noexcept;
  LevelCondition& operator=(LevelCondition&& other) noexcept;
  LevelCondition(const LevelCondition&) = delete;
  LevelCondition& operator=(const LevelCondition&) = delete;

  // Authored fields: trigger (a condition without one never listens and never completes).
  static void Describe(engine::TypeDescription<LevelCondition>& d);

  const Common::Triggers::BaseTrigger* Trigger() const { return _trigger; }
  bool IsComplete() const { return _isComplete; }
  bool Listening() const { return static_cast<bool>(_triggerHandler); }

  // The running handler's counts; 0 while there is no handler.
  int NeededCount() const;
  virtual int CurrentCount() const;
  int RemainingCount() const { return NeededCount() - CurrentCount(); }

  // Makes and starts a handler (nothing when already listening or without a trigger).
  virtual void StartListen();
  // Stops and drops the handler; the completion mark stays.
  virtual void StopListen();
  virtual void OnTriggerEvent(const Common::Triggers::TriggerHandlerEvent& event);
  virtual void CheckComplete();

 protected:
  Common::Triggers::ITriggerHandler* TriggerHandler() const { return _triggerHandler.get(); }
  void SetComplete(bool complete) { _isComplete = complete; }
  void DispatchConditionEvent(LevelConditionEventType eventType);

 private:
  // What the bus calls: the most derived OnTriggerEvent.
  void Receive(const Common::Triggers::TriggerHandlerEvent& event) { OnTriggerEvent(event); }
  void Unlisten();

  const Common::Triggers::BaseTrigger* _trigger = nullptr;
  std::unique_ptr<Common::Triggers::ITriggerHandler> _triggerHandler;
  bool _isComplete = false;
  bool _registered = false;
};

}  // namespace Vantor::Game::Level

#pragma once

#include "Vantor/Game/Level/LevelCondition.h"

namespace Vantor::Game::Level {

// A condition that a second trigger can undo. It cycles: counting → complete (the cancel trigger
// now counting, its own handler stopped) → cancelled (its own handler counting again from zero,
// the cancel handler stopped) → complete again, and so on.
class CancelableLevelCondition : public LevelCondition {
 public:
  CancelableLevelCondition() = default;
  CancelableLevelCondition(const Common::Triggers::BaseTrigger* trigger, const Common::Triggers::BaseTrigger* cancelTrigger)
      : LevelCondition(trigger), _cancelTrigger(cancelTrigger) {}
  ~CancelableLevelCondition() override = default;
  CancelableLevelCondition(CancelableLevelCondition&& other) noexcept;
  CancelableLevelCondition& operator=(CancelableLevelCondition&& other) noexcept;

  // Authored fields: those of LevelCondition and cancelTrigger.
  static void Describe(engine::TypeDescription<CancelableLevelCondition>& d);

  const Common::Triggers::BaseTrigger* CancelTrigger() const { return _cancelTrigger; }
  const Common::Triggers::ITriggerHandler* CancelTriggerHandler() const { return _cancelTriggerHandler.get(); }

  void StartListen() override;
  void StopListen() override;
  void OnTriggerEvent(const Common::Triggers::TriggerHandlerEvent& event) override;
  void CheckComplete() override;

 private:
  const Common::Triggers::BaseTrigger* _cancelTrigger = nullptr;
  std::unique_ptr<Common::Triggers::ITriggerHandler> _cancelTriggerHandler;
};

}  // namespace Vantor::Game::Level

#pragma once

#include <memory>
#include <vector>

#include "Vantor/Common/Triggers/BaseTrigger.h"
#include "Vantor/Common/Triggers/ITriggerHandler.h"
#include "Vantor/Common/Triggers/TriggerHandlerEvent.h"
#include "Vantor/Game/LevelObject/StateTransitionDescription.h"

namespace Vantor::Game::LevelObject {

class LevelObject;

// A way out of a level-object state: when its trigger completes, the transition says so with a
// TriggeredStateTransitionEvent and the object performs one of its outcomes, picked at random.
class TriggeredStateTransition {
 public:
  TriggeredStateTransition() = default;
  TriggeredStateTransition(const Common::Triggers::BaseTrigger* trigger, std::vector<StateTransitionDescription> states)
      : _trigger(trigger), _states(std::move(states)) {}
  ~TriggeredStateTransition();
  // Transitions are moved only while content is read, before they have a handler: a move carries
  // the authored fields and leaves the run-time state fresh.
  TriggeredStateTransition(TriggeredStateTransition&& other) noexcept;
  TriggeredStateTransition& operator=(TriggeredStateTransition&& other) noexcept;
  TriggeredStateTransition(const TriggeredStateTransition&) = delete;
  TriggeredStateTransition& operator=(const TriggeredStateTransition&) = delete;

  // Authored fields: triggers (kept for the authoring tool), trigger (required), states.
  static void Describe(engine::TypeDescription<TriggeredStateTransition>& d);

  const Common::Triggers::BaseTrigger* Trigger() const { return _trigger; }
  const std::vector<StateTransitionDescription>& States() const { return _states; }
  Common::Triggers::ITriggerHandler* TriggerHandler() const { return _triggerHandler.get(); }
  // A random outcome, drawn anew on every call; none when there are no outcomes.
  const StateTransitionDescription* TransitionDescription() const;

  // Makes the handler for that owner: bound to it for a TriggerOwner trigger.
  void SetupTriggerHandler(LevelObject* owner);
  // True: listens and starts the handler (counting from zero); a transition without outcomes or
  // without a handler never listens. False: stops the handler and stops listening.
  void SetActive(bool active);
  bool Listening() const { return _listening; }

 private:
  void OnTriggerHandlerEvent(const Common::Triggers::TriggerHandlerEvent& event);
  void Unlisten();

  std::vector<const Common::Triggers::BaseTrigger*> _triggers;
  const Common::Triggers::BaseTrigger* _trigger = nullptr;
  std::vector<StateTransitionDescription> _states;
  std::unique_ptr<Common::Triggers::ITriggerHandler> _triggerHandler;
  bool _listening = false;
};

}  // namespace Vantor::Game::LevelObject

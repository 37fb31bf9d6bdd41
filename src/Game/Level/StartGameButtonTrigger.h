#pragma once

#include "Game/Level/StartGameButtonEvent.h"
#include "Vantor/Common/Triggers/Trigger.h"

namespace Level {

// Completes when the player clicks the click-to-start window: every StartGameButtonEvent fits.
class StartGameButtonTrigger
    : public ::Vantor::Common::Triggers::Trigger<StartGameButtonEvent, StartGameButtonEventType,
                                                 ::Vantor::Game::LevelObject::LevelObject> {
 public:
  // Authored fields: those of Trigger.
  static void Describe(engine::TypeDescription<StartGameButtonTrigger>& d);

  bool EventFitsConditions(const StartGameButtonEvent* event, const Handler& handler) const override;
};

}  // namespace Level

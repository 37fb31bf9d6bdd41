#pragma once

#include "Vantor/Common/Triggers/Trigger.h"
#include "Vantor/Game/Level/LevelEvent.h"

namespace Vantor::Game::Level {

class Level;

// Counts level events of the configured subtype (started, paused, complete...).
class LevelTrigger : public Common::Triggers::Trigger<LevelEvent, LevelEventType, Level> {
 public:
  // Authored fields: those of Trigger.
  static void Describe(engine::TypeDescription<LevelTrigger>& d);

  bool EventFitsConditions(const LevelEvent* event, const Handler& handler) const override;
};

}  // namespace Vantor::Game::Level

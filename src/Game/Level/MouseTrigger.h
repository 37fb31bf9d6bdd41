#pragma once

#include "Game/Level/MouseEvent.h"
#include "Vantor/Common/Triggers/Trigger.h"

namespace Level {

// Counts the goods the level's mice eat: every MouseEvent fits.
class MouseTrigger
    : public ::Vantor::Common::Triggers::Trigger<MouseEvent, MouseEventType, ::Vantor::Game::LevelObject::LevelObject> {
 public:
  // Authored fields: those of Trigger.
  static void Describe(engine::TypeDescription<MouseTrigger>& d);
  bool EventFitsConditions(const MouseEvent* event, const Handler& handler) const override;
};

}  // namespace Level

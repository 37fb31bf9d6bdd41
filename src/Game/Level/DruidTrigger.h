#pragma once

#include "Game/Level/DruidEvent.h"
#include "Vantor/Common/Triggers/Trigger.h"

namespace Level {

// Hears the druid (and the gum, which reports each unit stuck in it as a Fire without target):
// every DruidEvent fits.
class DruidTrigger
    : public ::Vantor::Common::Triggers::Trigger<DruidEvent, DruidEventType, ::Vantor::Game::LevelObject::LevelObject> {
 public:
  // Authored fields: those of Trigger.
  static void Describe(engine::TypeDescription<DruidTrigger>& d);
  bool EventFitsConditions(const DruidEvent* event, const Handler& handler) const override;
};

}  // namespace Level

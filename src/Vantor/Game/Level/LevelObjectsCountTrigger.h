#pragma once

#include "Vantor/Common/Triggers/Trigger.h"
#include "Vantor/Common/Triggers/TriggerHandler.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Utils/Tags/TagCollection.h"
#include "Vantor/Utils/ValueComparer.h"

namespace Vantor::Game::Level {

// Counts level-object events of the configured subtype (Enabled or Disabled) after which the number
// of the level's objects that carry every one of its tags passes its comparison. There is no check
// at start: a number that already passes counts only at the next fitting event.
class LevelObjectsCountTrigger
    : public Common::Triggers::Trigger<LevelObject::LevelObjectEvent, LevelObject::LevelObjectEventType,
                                       LevelObject::LevelObject> {
 public:
  // Authored fields: those of Trigger, tagCollection and levelObjectCount.
  static void Describe(engine::TypeDescription<LevelObjectsCountTrigger>& d);

  bool EventFitsConditions(const LevelObject::LevelObjectEvent* event, const Handler& handler) const override;

  const Utils::Tags::TagCollection& GetTagCollection() const { return _tagCollection; }
  const Utils::ValueComparer& LevelObjectCount() const { return _levelObjectCount; }

 private:
  Utils::Tags::TagCollection _tagCollection;
  Utils::ValueComparer _levelObjectCount;
};

// The handler of a LevelObjectsCountTrigger is the generic one.
using LevelObjectsCountTriggerHandler = LevelObjectsCountTrigger::Handler;

}  // namespace Vantor::Game::Level

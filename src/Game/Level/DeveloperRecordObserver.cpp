/*
 * Compares the running level's time with the developer's time from its config. With a developer's
 * time of 60, a run at 59.5 breaks the record and one at 60 does not.
 */
#include "Game/Level/DeveloperRecordObserver.h"

#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "engine/content/Registration.h"

namespace Level {

bool DeveloperRecordObserver::BrokeRecord() const {
  const KestraLevel* level = KestraLevel::ExistingInstance();
  // Stays null without a level, so the check on config below also covers level.
  const KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  return config && level->CurrentLevelTime() < config->DeveloperTime();
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::DeveloperRecordObserver, "DeveloperRecordObserver")

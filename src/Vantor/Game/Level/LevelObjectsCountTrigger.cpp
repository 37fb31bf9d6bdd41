/*
 * Decides whether a level-object event counts for a trigger by comparing the level's current
 * number of tagged objects with the authored comparison. The number is read from the level at each
 * call, so nothing is tallied here.
 */
#include "Vantor/Game/Level/LevelObjectsCountTrigger.h"

#include "Vantor/Game/Level/Level.h"
#include "engine/content/Registration.h"

namespace Vantor::Game::Level {

using LevelObject::LevelObjectEventType;

void LevelObjectsCountTrigger::Describe(engine::TypeDescription<LevelObjectsCountTrigger>& d) {
  d.Base<Trigger>();
  d.Optional("tagCollection", &LevelObjectsCountTrigger::_tagCollection);
  d.Field("levelObjectCount", &LevelObjectsCountTrigger::_levelObjectCount);
}

bool LevelObjectsCountTrigger::EventFitsConditions(const LevelObject::LevelObjectEvent* event, const Handler&) const {
  Level* level = Level::ExistingInstance();
  if (!level) return false;
  // A null event skips the subtype test and is judged by the count alone.
  if (event && event->EventSubtype() != LevelObjectEventType::Enabled &&
      event->EventSubtype() != LevelObjectEventType::Disabled) {
    return false;
  }
  return _levelObjectCount.IsValidValue(level->GetLevelObjectsCountByTags(_tagCollection.Tags()));
}

}  // namespace Vantor::Game::Level

ENGINE_REGISTER_ASSET(Vantor::Game::Level::LevelObjectsCountTrigger, "LevelObjectsCountTrigger")

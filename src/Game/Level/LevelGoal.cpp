/*
 * Adds the goal's text key and picture to the fields a cancelable condition reads; both may be
 * left out.
 */
#include "Game/Level/LevelGoal.h"

#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Level {

void LevelGoal::Describe(engine::TypeDescription<LevelGoal>& d) {
  d.Base<CancelableLevelCondition>();
  d.Optional("goalDescription", &LevelGoal::_goalDescription);
  d.Optional("sprite", &LevelGoal::_sprite);
}

}  // namespace Level

ENGINE_REGISTER_RECORD(Level::LevelGoal, "LevelGoal")

/*
 * Binds the authored data of a tutorial step to its fields, on top of those its base condition
 * reads, and registers the step and its panel side under their content names.
 */
#include "Game/Level/Tutorial/Tutorial.h"

#include "Vantor/Game/TaskManagement/Task.h"
#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Level::Tutorial {

void Tutorial::Describe(engine::TypeDescription<Tutorial>& d) {
  d.Base<LevelCondition>();
  d.Optional("text", &Tutorial::_text);
  d.Optional("position", &Tutorial::_position);
  d.Optional("image", &Tutorial::_image);
  d.Optional("tagCollection", &Tutorial::_tagCollection);
  d.Optional("restrictedTasks", &Tutorial::_restrictedTasks);
  d.Optional("closeTrigger", &Tutorial::_closeTrigger);
}

}  // namespace Level::Tutorial

// The numeric values double as indexes into the panel lists of TutorialUI.
ENGINE_REGISTER_ENUM(Level::Tutorial::Position, "TutorialPosition",
                     {{"Left", Level::Tutorial::Position::Left}, {"Right", Level::Tutorial::Position::Right}})
ENGINE_REGISTER_RECORD(Level::Tutorial::Tutorial, "Tutorial")

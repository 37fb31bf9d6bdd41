/*
 * Describes a dialog's authored data to the content system: the condition fields come from
 * LevelCondition, and the three added here may each be left out.
 */
#include "Game/Level/Dialogs/Dialog.h"

#include "engine/content/Registration.h"
#include "engine/render/Sprite.h"

namespace Level::Dialogs {

void Dialog::Describe(engine::TypeDescription<Dialog>& d) {
  d.Base<LevelCondition>();
  d.Optional("position", &Dialog::_position);
  d.Optional("text", &Dialog::_text);
  d.Optional("image", &Dialog::_image);
}

}  // namespace Level::Dialogs

// Authored content names a position by these strings, so renaming one breaks data that uses it.
ENGINE_REGISTER_ENUM(Level::Dialogs::Position, "DialogPosition",
                     {{"Default", Level::Dialogs::Position::Default},
                      {"Left", Level::Dialogs::Position::Left},
                      {"Right", Level::Dialogs::Position::Right}})
ENGINE_REGISTER_RECORD(Level::Dialogs::Dialog, "Dialog")

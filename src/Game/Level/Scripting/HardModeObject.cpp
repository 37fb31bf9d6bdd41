/*
 * Compares the authored difficulty with the active player's game mode on the first frame and sets
 * its own scene object active or inactive to match.
 */
#include "Game/Level/Scripting/HardModeObject.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void HardModeObject::Describe(engine::TypeDescription<HardModeObject>& d) {
  d.Field("difficulty", &HardModeObject::difficulty);
  d.Optional("isRevert", &HardModeObject::isRevert);
}

void HardModeObject::OnFirstFrame() {
  const ::Profile::KestraPlayerProfile* player = ActivePlayer();
  // With no active player the profile's default mode decides.
  const std::int32_t mode = player ? player->GameMode() : ::Profile::KestraPlayerProfile::DefaultGameMode;
  // Compared as plain numbers, so the enum's values must stay equal to those GameMode() returns.
  const bool onItsDifficulty = static_cast<std::int32_t>(difficulty) == mode;
  // The inequality flips the answer under isRevert: Hard on mode 2 gives true and shows the
  // object, but true != true hides it.
  GetSceneObject().SetActive(onItsDifficulty != isRevert);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_ENUM(Level::Scripting::HardModeObject::Difficulty, "HardModeObject.Difficulty",
                     {{"Easy", Level::Scripting::HardModeObject::Difficulty::Easy},
                      {"Normal", Level::Scripting::HardModeObject::Difficulty::Normal},
                      {"Hard", Level::Scripting::HardModeObject::Difficulty::Hard}})
ENGINE_REGISTER_COMPONENT(Level::Scripting::HardModeObject, "HardModeObject")

/*
 * Fires a state change once, after a delay, when a matching collider enters. The trigger callback
 * starts a routine that does the waiting and the switching.
 */
#include "Game/Level/Scripting/TavessaPoint.h"

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/SceneObject.h"
#include "engine/Waits.h"
#include "engine/content/Registration.h"
#include "engine/physics/Collider2D.h"

namespace Level::Scripting {

void TavessaPoint::Describe(engine::TypeDescription<TavessaPoint>& d) {
  d.Field("targetObject", &TavessaPoint::targetObject);
  d.Field("targetState", &TavessaPoint::targetState);
  d.Optional("pause", &TavessaPoint::pause);
}

void TavessaPoint::OnTriggerEnter(engine::Collider2D& other) {
  if (_switching || !Enabled() || other.GetSceneObject().Name().find("Tavessa") == std::string::npos) return;
  // Set before the routine starts, so a second collider entering during the pause cannot start
  // another. It is not cleared again, so enabling the point later does not rearm it.
  _switching = true;
  StartRoutine(Switch());
}

engine::Routine TavessaPoint::Switch() {
  co_await engine::RealSeconds(pause);
  if (auto* target = targetObject.Get()) target->SetCurrentStateName(targetState);
  SetEnabled(false);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::TavessaPoint, "TavessaPoint")

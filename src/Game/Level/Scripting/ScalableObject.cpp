/*
 * Applies a fixed local scale on entering one state, through the inherited listener; leaving that
 * state does not restore the former scale.
 */
#include "Game/Level/Scripting/ScalableObject.h"

#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void ScalableObject::Describe(engine::TypeDescription<ScalableObject>& d) {
  d.Field("targetState", &ScalableObject::targetState);
  d.Field("targetScale", &ScalableObject::targetScale);
}

void ScalableObject::OnOwnStateChanged(const std::string& stateName) {
  // The scale is set, not multiplied, so entering the state again changes nothing further.
  if (stateName == targetState) GetSceneObject().GetTransform().SetLocalScale(targetScale);
}

}  // namespace Level::Scripting

ENGINE_REGISTER_COMPONENT(Level::Scripting::ScalableObject, "ScalableObject")

/*
 * Lets content leave the scene name out, and turns an empty name into no value instead of an empty
 * string.
 */
#include "Vantor/Utils/SceneField.h"

#include "engine/content/Registration.h"

namespace Vantor::Utils {

void SceneField::Describe(engine::TypeDescription<SceneField>& d) { d.Optional("sceneName", &SceneField::_sceneName); }

std::optional<std::string> SceneField::ToString() const {
  if (_sceneName.empty()) return std::nullopt;
  return _sceneName;
}

}  // namespace Vantor::Utils

ENGINE_REGISTER_RECORD(Vantor::Utils::SceneField, "SceneField")

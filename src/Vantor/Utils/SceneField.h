#pragma once

#include <optional>
#include <string>

#include "engine/content/TypeDescription.h"

namespace Vantor::Utils {

// A reference to a scene, authored by name:
//
//   "nextScene": {"sceneName": "Map"}
//
// The name is a scene of content/project.json (a name the project lacks fails when switched to); an empty
// name is no scene.
class SceneField {
 public:
  SceneField() = default;
  explicit SceneField(std::string sceneName) : _sceneName(std::move(sceneName)) {}

  static void Describe(engine::TypeDescription<SceneField>& d);

  const std::string& SceneName() const { return _sceneName; }
  void SetSceneName(std::string sceneName) { _sceneName = std::move(sceneName); }
  // The scene's name; none for an empty field.
  std::optional<std::string> ToString() const;
  explicit operator std::string() const { return _sceneName; }

 private:
  std::string _sceneName;
};

}  // namespace Vantor::Utils

#pragma once

#include <string>

#include "engine/AsyncOperation.h"

namespace engine {

class World;

// A scene loading in the background (World::LoadSceneAsync). Loading goes up to 0.9, frame by frame
// as the scene loader says (SceneLoader::LoadProgress), and stops there while activation is held
// back; once activation is allowed, the new scene replaces the loaded ones at the end of a frame
// and the operation completes at 1. Content scenes load at once, but the first poll, in the frame
// of the request, still sees 0: code that watches the progress sees it move.
//
// A scene the loader does not know fails at the end of the frame of the request: Failed() is set,
// Error() says why, and the operation is done without touching the loaded scenes.
class SceneLoadOperation : public AsyncOperation {
 public:
  static constexpr float LoadedProgress = 0.9f;

  const std::string& SceneName() const { return _sceneName; }
  bool IsDone() override { return _done; }
  float Progress() override { return _progress; }
  bool AllowSceneActivation() const { return _allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
  bool Failed() const { return _failed; }
  const std::string& Error() const { return _error; }

 private:
  friend class World;
  explicit SceneLoadOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}
  void Fail(std::string error);

  std::string _sceneName;
  int _framesLoading = 0;
  float _progress = 0.0f;
  bool _allowSceneActivation = true;
  bool _done = false;
  bool _failed = false;
  std::string _error;
};

}  // namespace engine

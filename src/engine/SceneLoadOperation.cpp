/*
 * Ends a scene load as failed, with its reason kept.
 */
#include "engine/SceneLoadOperation.h"

namespace engine {

void SceneLoadOperation::Fail(std::string error) {
  _error = std::move(error);
  _failed = true;
  _done = true;
}

}  // namespace engine

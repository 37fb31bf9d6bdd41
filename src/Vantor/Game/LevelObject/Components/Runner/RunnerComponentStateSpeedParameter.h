#pragma once

#include "Vantor/Utils/Tags/TagCollection.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::LevelObject::Components::Runner {

// A walking speed with tags. The runner takes the first entry's speed for its agent; the tags and
// the other entries are not used.
class RunnerComponentStateSpeedParameter {
 public:
  RunnerComponentStateSpeedParameter() = default;
  explicit RunnerComponentStateSpeedParameter(float speed) : _speed(speed) {}

  // Authored fields: speed, tags.
  static void Describe(engine::TypeDescription<RunnerComponentStateSpeedParameter>& d);

  float Speed() const { return _speed; }
  const Utils::Tags::TagCollection& Tags() const { return _tags; }

 private:
  float _speed = 0.0f;
  Utils::Tags::TagCollection _tags;
};

}  // namespace Vantor::Game::LevelObject::Components::Runner

#pragma once

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Vantor::Game::LevelObject::Components {

// Any level-object component, whatever its kind: which object it belongs to and whether it has a
// current component state.
class IBaseComponent {
 public:
  virtual ~IBaseComponent() = default;
  virtual Vantor::Game::LevelObject::LevelObject* LevelObject() const = 0;
  virtual bool Active() const = 0;
};

}  // namespace Vantor::Game::LevelObject::Components

#pragma once

#include <memory>

#include "Vantor/Game/LevelObject/TriggerWithLevelObjectType.h"

namespace Vantor::Common::Triggers {
class ITriggerHandler;
}

namespace Vantor::Game::LevelObject {

class LevelObject;

// A trigger about level objects, which can make a handler bound to one of them.
class ITriggerWithLevelObject {
 public:
  virtual ~ITriggerWithLevelObject() = default;
  virtual TriggerWithLevelObjectType TargetType() const = 0;
  virtual std::unique_ptr<Common::Triggers::ITriggerHandler> GetHandler(LevelObject* levelObject) const = 0;
};

}  // namespace Vantor::Game::LevelObject

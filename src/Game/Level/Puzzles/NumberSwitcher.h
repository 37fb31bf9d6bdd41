#pragma once

#include <string>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Level::Puzzles {

class CombinationLock;

// One wheel of a combination lock, on the wheel's level object: each time the object enters
// incState the number goes up by one, from maxNum back round to minNum, and the lock hears it.
class NumberSwitcher : public engine::Behaviour {
 public:
  // Authored fields: incState, startNum, maxNum, minNum, combinationLock. Loading checks that the
  // lock lists this wheel and that the range holds the start number.
  static void Describe(engine::TypeDescription<NumberSwitcher>& d);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

  int CurNum() const { return curNum; }
  // Whether the wheel shows the number its lock wants.
  bool IsRight() const;

  std::string incState;
  int startNum = 0;
  int maxNum = 9;
  int minNum = 0;
  engine::Ref<CombinationLock> combinationLock;
  int curNum = 0;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  void CheckState();
  void Report();

  engine::Ref<::Vantor::Game::LevelObject::LevelObject> _levelObject;
  bool _listening = false;
};

}  // namespace Level::Puzzles

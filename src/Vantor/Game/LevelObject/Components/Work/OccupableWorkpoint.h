#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Vantor::Game::LevelObject::Components::Work {

// Marks a work point that holds one worker at a time. Freeing it leaves the last holder's id.
class OccupableWorkpoint : public engine::Behaviour {
 public:
  // Authored fields: isOcupied, workerId.
  static void Describe(engine::TypeDescription<OccupableWorkpoint>& d);

  bool IsOcupied() const { return _isOcupied; }
  int WorkerId() const { return _workerId; }
  void SetOccuped(int workerId) {
    _isOcupied = true;
    _workerId = workerId;
  }
  void Disoccuped() { _isOcupied = false; }

 private:
  bool _isOcupied = false;
  int _workerId = 0;
};

}  // namespace Vantor::Game::LevelObject::Components::Work

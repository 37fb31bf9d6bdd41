#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Level::Puzzles {

// A column of the bridge puzzle, on the column's level object: each lever pull that names its id
// raises it (state2) or lowers it (state1).
class EpicColumn : public engine::Behaviour {
 public:
  // Authored fields: id, state1, state2.
  static void Describe(engine::TypeDescription<EpicColumn>& d);

  void ChangeState(int id);
  bool IsOn() const { return isOn; }
  int Id() const { return _id; }

  std::string state1;
  std::string state2;
  bool isOn = false;

 private:
  int _id = 0;
};

}  // namespace Level::Puzzles

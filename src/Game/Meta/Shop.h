#pragma once

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Meta {

class EquipItem;

// Opens the shop's item panel for an item.
class Shop : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<Shop>& d);

  void Open(EquipItem* equip);
};

}  // namespace Meta

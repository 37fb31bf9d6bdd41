#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Meta {

class EquipItem;

// A marker on the shop's button, shown while something not yet bought is affordable.
class MetaNotification : public engine::Behaviour {
 public:
  // Authored fields: equipItems, moneyResource.
  static void Describe(engine::TypeDescription<MetaNotification>& d);

  void OnFirstFrame() override;

  std::vector<const EquipItem*> equipItems;
  const ::Vantor::Game::Resources::Resource* moneyResource = nullptr;
  int money = 0;
};

}  // namespace Meta

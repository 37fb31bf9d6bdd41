#pragma once

#include <map>
#include <vector>

#include "Game/Meta/Set.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::Bonuses {
class Bonus;
}
namespace Profile {
class KestraPlayerProfile;
}

namespace Meta {

class EquipButtonGroup;
class EquipTable;
class MetaAbility;

// Works out which set bonuses the worn items reach, once all five body parts have loaded and on
// every change of a worn item, and says so to the ability panels.
class MetaAbilityController : public engine::Behaviour {
 public:
  static constexpr int PartsCount = 5;
  static engine::Callbacks<const ::Vantor::Game::Bonuses::Bonus*> BonusUnlockedHandler;
  // A full set of five is worn.
  static engine::Callbacks<> SetEquipedHandler;

  // Authored fields: equipTable, metaAbilities, equipGroups.
  static void Describe(engine::TypeDescription<MetaAbilityController>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  void UpdateAbilities();

  const EquipTable* equipTable = nullptr;
  std::vector<engine::Ref<MetaAbility>> metaAbilities;
  std::vector<engine::Ref<EquipButtonGroup>> equipGroups;
  std::map<Set, int> equip;
  int initedGroups = 0;
  ::Profile::KestraPlayerProfile* profile = nullptr;

 private:
  bool _listening = false;
  int _initKey = 0;
  int _updateKey = 0;
};

}  // namespace Meta

/*
 * Describes one set's bonus record to the content reader; a bonus that content leaves out stays
 * null.
 */
#include "Game/Meta/EquipSet.h"

#include "Vantor/Game/Bonuses/Bonus.h"
#include "engine/content/Registration.h"

namespace Meta {

void EquipSet::Describe(engine::TypeDescription<EquipSet>& d) {
  d.Field("equipSet", &EquipSet::equipSet);
  d.Optional("threeItems", &EquipSet::threeItems);
  d.Optional("fourItems", &EquipSet::fourItems);
  d.Optional("fiveItems", &EquipSet::fiveItems);
}

}  // namespace Meta

ENGINE_REGISTER_RECORD(Meta::EquipSet, "EquipSet")

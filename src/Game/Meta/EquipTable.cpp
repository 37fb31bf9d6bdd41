/*
 * Describes the table of set bonuses and looks a set up in it.
 */
#include "Game/Meta/EquipTable.h"

#include "engine/content/Registration.h"

namespace Meta {

void EquipTable::Describe(engine::TypeDescription<EquipTable>& d) { d.Optional("equipSets", &EquipTable::equipSets); }

const EquipSet* EquipTable::Find(Meta::Set set) const {
  for (const EquipSet& entry : equipSets) {
    // The pointer leads into equipSets, so changing that vector can invalidate it.
    if (entry.Set() == set) return &entry;
  }
  return nullptr;
}

}  // namespace Meta

ENGINE_REGISTER_ASSET(Meta::EquipTable, "EquipTable")

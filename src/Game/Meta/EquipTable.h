#pragma once

#include <vector>

#include "Game/Meta/EquipSet.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeDescription.h"

namespace Meta {

// The bonuses of every equipment set.
class EquipTable : public engine::Asset {
 public:
  // Authored fields: equipSets.
  static void Describe(engine::TypeDescription<EquipTable>& d);

  const std::vector<EquipSet>& EquipSets() const { return equipSets; }
  // The first entry of that set; none when the table has no entry for it.
  const EquipSet* Find(Meta::Set set) const;

  std::vector<EquipSet> equipSets;
};

}  // namespace Meta

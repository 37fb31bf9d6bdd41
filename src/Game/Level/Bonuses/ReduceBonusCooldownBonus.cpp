/*
 * Registers the asset type under its content name and describes it with nothing beyond the fields
 * of Bonus.
 */
#include "Game/Level/Bonuses/ReduceBonusCooldownBonus.h"

#include "engine/content/Registration.h"

namespace Level::Bonuses {

void ReduceBonusCooldownBonus::Describe(engine::TypeDescription<ReduceBonusCooldownBonus>& d) { d.Base<Bonus>(); }

}  // namespace Level::Bonuses

ENGINE_REGISTER_ASSET(Level::Bonuses::ReduceBonusCooldownBonus, "ReduceBonusCooldownBonus")

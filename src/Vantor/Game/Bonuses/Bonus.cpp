/*
 * Describes the authored fields shared by bonuses and registers the asset type. All three fields
 * may be left out of a record.
 */
#include "Vantor/Game/Bonuses/Bonus.h"

#include "engine/content/Registration.h"

namespace Vantor::Game::Bonuses {

void Bonus::Describe(engine::TypeDescription<Bonus>& d) {
  d.Optional("type", &Bonus::_type);
  d.Optional("duration", &Bonus::_duration);
  d.Optional("costs", &Bonus::_costs);
}

}  // namespace Vantor::Game::Bonuses

// These strings are the names that content uses for the enum values.
ENGINE_REGISTER_ENUM(Vantor::Game::Bonuses::BonusType, "BonusType",
                     {{"Continuous", Vantor::Game::Bonuses::BonusType::Continuous},
                      {"Endless", Vantor::Game::Bonuses::BonusType::Endless}})
ENGINE_REGISTER_ASSET(Vantor::Game::Bonuses::Bonus, "Bonus")

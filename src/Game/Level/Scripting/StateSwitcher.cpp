/*
 * Maps states of the own object to states of another through an authored list of pairs. The
 * inherited listener supplies the new state.
 */
#include "Game/Level/Scripting/StateSwitcher.h"

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/Registration.h"

namespace Level::Scripting {

void StateSwitcher::StatePair::Describe(engine::TypeDescription<StatePair>& d) {
  d.Field("state1", &StatePair::State1);
  d.Field("state2", &StatePair::State2);
}

void StateSwitcher::Describe(engine::TypeDescription<StateSwitcher>& d) {
  d.Field("pairsStates", &StateSwitcher::pairsStates);
  d.Field("targetObject", &StateSwitcher::targetObject);
}

void StateSwitcher::OnOwnStateChanged(const std::string& stateName) {
  for (const StatePair& pair : pairsStates) {
    if (pair.State1 != stateName) continue;
    SetState(targetObject.Get(), pair.State2);
    // The first match ends the search: with pairs A to B and A to C, entering A sets B and the
    // second pair has no effect.
    return;
  }
}

}  // namespace Level::Scripting

ENGINE_REGISTER_RECORD(Level::Scripting::StateSwitcher::StatePair, "StateSwitcher.StatePair")
ENGINE_REGISTER_COMPONENT(Level::Scripting::StateSwitcher, "StateSwitcher")

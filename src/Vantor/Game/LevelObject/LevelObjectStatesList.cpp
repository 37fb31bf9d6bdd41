/*
 * Looks a state name up by linear search; an empty list contains no name, so it matches no state.
 */
#include "Vantor/Game/LevelObject/LevelObjectStatesList.h"

#include <algorithm>

namespace Vantor::Game::LevelObject {

bool LevelObjectStatesList::Contains(const std::string& name) const {
  return std::find(_levelObjectStateNames.begin(), _levelObjectStateNames.end(), name) != _levelObjectStateNames.end();
}

}  // namespace Vantor::Game::LevelObject
